// The back end without a sound device: nothing is heard, every call is accepted. It keeps the state a
// game can observe (the music clip, its volume, whether it still plays by its length, mute, pause,
// levels), so a whole game runs the same with it. A clip's length is read from WAV data; other
// formats load with length 0.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/audio/mixer_levels.hpp"
#include "engine/audio/music_source.hpp"

#include <vector>

namespace engine {

class SilentAudio final : public IAudio {
public:
    SilentAudio();
    ~SilentAudio() override;

    bool HasDevice() const override { return false; }
    AudioClipPtr LoadClip(const std::string& path) override;
    AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, const std::string& name) override;
    MusicSource& Music() override { return _music; }
    void PlayEffect(const AudioClip& clip, float volume, float pitch) override;
    void StopEffects() override {}
    int PlayingEffects() const override { return 0; }
    void SetMuted(bool muted) override { _muted = muted; }
    bool Muted() const override { return _muted; }
    void SetPaused(bool paused) override { _paused = paused; }
    bool Paused() const override { return _paused; }
    bool SetParameter(std::string_view name, float decibels) override;
    std::optional<float> GetParameter(std::string_view name) const override { return _levels.Get(name); }
    /// Moves the silent music along, unless paused; a clip played once ends after its length.
    void Update(float deltaTime) override;

    /// Effects asked for so far; for tests.
    int EffectsPlayed() const { return _effectsPlayed; }

private:
    class Voice final : public IMusicVoice {
    public:
        void Start(const AudioClip& clip, bool loop) override;
        void Stop() override { _playing = false; }
        bool IsPlaying() const override { return _playing; }
        void SetVolume(float) override {}
        void Advance(float deltaTime);

    private:
        bool _playing = false;
        bool _loop = false;
        float _length = 0.0f;
        double _position = 0.0;
    };

    Voice _voice;
    MusicSource _music;
    MixerLevels _levels;
    bool _muted = false;
    bool _paused = false;
    int _effectsPlayed = 0;
};

/// Reads a whole file; a missing or unreadable one is a `runtime::Exception` naming it.
std::vector<std::uint8_t> ReadClipFile(const std::string& path);
/// Checks the arguments of `PlayEffect` and gives the clamped pitch.
float CheckedPitch(float pitch);

} // namespace engine
