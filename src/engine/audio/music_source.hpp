// The one music source: plays a clip looping or once at a volume in 0..1, and cross-fades by fading
// the current clip out, switching, and fading the new one in, all on the same source. The fade moves
// only in `Update`, by `FadeSpeed` volume units per second of the time handed in.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "runtime/event.hpp"

namespace engine {

/// What a back end gives the music source: one voice that plays one clip.
class IMusicVoice {
public:
    virtual ~IMusicVoice() = default;
    virtual void Start(const AudioClip& clip, bool loop) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    /// The source volume, 0..1, before the music level and the mute.
    virtual void SetVolume(float volume) = 0;
};

enum class FadeState { None = 0, FadingOut = 1, FadingIn = 2 };

class MusicSource {
public:
    explicit MusicSource(IMusicVoice& voice);
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;

    /// Plays `clip` from its start at the current volume, replacing what played; ends any fade.
    /// A null clip is an `ArgumentNullException`.
    void Play(AudioClipPtr clip, bool loop);
    /// Plays the current clip again from its start and fades it in towards the last fade's volume;
    /// nothing without a clip.
    void Restart();
    /// Stops and forgets the clip; ends any fade.
    void Stop();
    bool IsPlaying() const { return _clip && _voice.IsPlaying(); }

    const AudioClipPtr& Clip() const { return _clip; }
    bool Loop() const { return _loop; }
    float Volume() const { return _volume; }
    /// Clamped to 0..1 (NaN gives 0).
    void SetVolume(float volume);

    /// Fades the playing clip out to `FadeOutThreshold`, then starts `clip` and fades it in to
    /// `volume`. When nothing plays, starts `clip` at once and fades in. A null clip does nothing.
    void CrossFade(AudioClipPtr clip, float volume, bool loop);
    FadeState State() const { return _state; }
    float FadeSpeed() const { return _fadeSpeed; }
    void SetFadeSpeed(float volumePerSecond) { _fadeSpeed = volumePerSecond; }
    float FadeOutThreshold() const { return _fadeOutThreshold; }
    void SetFadeOutThreshold(float volume) { _fadeOutThreshold = volume; }

    /// Ends a running fade where it stands: the clip plays on at its present volume, and a clip that
    /// was waiting for the fade-out is dropped unplayed.
    void EndFade();

    /// Moves a running fade by `deltaTime` seconds.
    void Update(float deltaTime);

    /// Raised with a clip the source let go of (replaced or stopped), so its owner may release it.
    runtime::Event<const AudioClipPtr&> ClipReleased;

private:
    void SwitchToNext();
    void Replace(AudioClipPtr clip, bool loop);

    IMusicVoice& _voice;
    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1.0f;
    FadeState _state = FadeState::None;
    float _fadeSpeed = 0.05f;
    float _fadeOutThreshold = 0.05f;
    AudioClipPtr _nextClip;
    bool _nextLoop = false;
    float _targetVolume = 1.0f;
};

} // namespace engine
