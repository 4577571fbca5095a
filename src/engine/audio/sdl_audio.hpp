// The sound device through the SDL mixer: 16-bit stereo at 44.1 kHz, clips decoded whole into memory,
// one reserved voice for the music and 31 for effects. Only one can be open in a process.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/audio/mixer_levels.hpp"
#include "engine/audio/music_source.hpp"

#include <array>
#include <memory>
#include <string>

namespace engine {

class SdlAudio final : public IAudio {
public:
    /// Opens the sound device; null, with the reason in `error`, when there is none (or one is open).
    static std::unique_ptr<SdlAudio> Open(std::string* error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const override { return true; }
    AudioClipPtr LoadClip(const std::string& path) override;
    AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, const std::string& name) override;
    MusicSource& Music() override { return _music; }
    void PlayEffect(const AudioClip& clip, float volume, float pitch) override;
    void StopEffects() override;
    int PlayingEffects() const override;
    void SetMuted(bool muted) override;
    bool Muted() const override { return _muted; }
    void SetPaused(bool paused) override;
    bool Paused() const override { return _paused; }
    bool SetParameter(std::string_view name, float decibels) override;
    std::optional<float> GetParameter(std::string_view name) const override { return _levels.Get(name); }
    void Update(float deltaTime) override {}

    static constexpr int EffectVoices = 31;

private:
    SdlAudio();

    class Voice final : public IMusicVoice {
    public:
        explicit Voice(SdlAudio& owner)
            : _owner(owner) {}
        void Start(const AudioClip& clip, bool loop) override;
        void Stop() override;
        bool IsPlaying() const override;
        void SetVolume(float volume) override;
        void Apply();

    private:
        SdlAudio& _owner;
        float _volume = 1.0f;
    };

    void ApplyEffectVolumes();

    Voice _voice;
    MusicSource _music;
    MixerLevels _levels;
    bool _muted = false;
    bool _paused = false;
    std::array<float, EffectVoices + 1> _effectVolume{};
};

/// The sound device when one opens, else the silent back end after one logged line.
std::unique_ptr<IAudio> CreateAudio();

} // namespace engine
