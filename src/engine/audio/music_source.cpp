/*
 * Runs one voice through a small state machine for playing and cross-fading. `CrossFade` parks the
 * next clip with its target volume; `Update` then lowers the volume until it reaches the threshold
 * or the old clip ends, switches, and raises the volume to the target. `Play`, `Stop` and
 * `EndFade` drop a parked clip.
 */
#include "engine/audio/music_source.hpp"

#include "engine/audio/mixer_levels.hpp"
#include "runtime/errors.hpp"

#include <cmath>

namespace engine {

MusicSource::MusicSource(IMusicVoice& voice)
    : _voice(voice) {}

// `clip` must not be null, as it is dereferenced here. The old clip is held in a local until the
// voice has moved on and is announced last; restarting the same clip announces nothing, since it
// is still in use.
void MusicSource::Replace(AudioClipPtr clip, bool loop) {
    AudioClipPtr old = std::move(_clip);
    _clip = std::move(clip);
    _loop = loop;
    _voice.SetVolume(_volume);
    _voice.Start(*_clip, _loop);
    if (old && old != _clip)
        ClipReleased.Raise(old);
}

void MusicSource::Play(AudioClipPtr clip, bool loop) {
    if (!clip)
        throw runtime::ArgumentNullException("clip");
    _state = FadeState::None;
    _nextClip.reset();
    Replace(std::move(clip), loop);
}

void MusicSource::Restart() {
    if (!_clip)
        return;
    _state = FadeState::FadingIn;
    _voice.SetVolume(_volume);
    _voice.Start(*_clip, _loop);
}

void MusicSource::Stop() {
    _voice.Stop();
    _state = FadeState::None;
    _nextClip.reset();
    if (AudioClipPtr old = std::move(_clip))
        ClipReleased.Raise(old);
}

void MusicSource::SetVolume(float volume) {
    _volume = ClampVolume(volume);
    _voice.SetVolume(_volume);
}

void MusicSource::CrossFade(AudioClipPtr clip, float volume, bool loop) {
    if (!clip)
        return;
    _nextClip = std::move(clip);
    _nextLoop = loop;
    _targetVolume = ClampVolume(volume);
    if (IsPlaying())
        _state = FadeState::FadingOut;
    else
        SwitchToNext();
}

void MusicSource::EndFade() {
    _state = FadeState::None;
    _nextClip.reset();
}

void MusicSource::SwitchToNext() {
    _state = FadeState::FadingIn;
    if (_nextClip)
        Replace(std::move(_nextClip), _nextLoop);
    _nextClip.reset();
}

void MusicSource::Update(float deltaTime) {
    // An unusable time counts as zero, but the states are still checked, so a clip that ended by
    // itself still gives way to the next.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime))
        deltaTime = 0.0f;
    switch (_state) {
    case FadeState::None:
        break;
    case FadeState::FadingIn:
        if (_volume < _targetVolume) {
            float next = _volume + _fadeSpeed * deltaTime;
            SetVolume(next < _targetVolume ? next : _targetVolume);
        }
        if (!(_volume < _targetVolume))
            _state = FadeState::None;
        break;
    case FadeState::FadingOut:
        // With the default speed and threshold, 1.0 falls to 0.05 in 0.95 / 0.05 = 19 seconds.
        if (_volume > _fadeOutThreshold && IsPlaying())
            SetVolume(_volume - _fadeSpeed * deltaTime);
        if (!(_volume > _fadeOutThreshold) || !IsPlaying())
            SwitchToNext();
        break;
    }
}

} // namespace engine
