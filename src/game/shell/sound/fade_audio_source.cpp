/*
 * Wraps the engine's music source as a scene component. Commands go through `Source()`, which
 * throws while nothing is attached, whereas the getters test `_source` themselves and fall back to
 * empty values. The fade itself advances only in `Update`, once per frame.
 */
#include "game/shell/sound/fade_audio_source.hpp"

#include "engine/scene/world.hpp"
#include "runtime/errors.hpp"

namespace game {

void FadeAudioSource::Attach(engine::MusicSource& source) {
    _source = &source;
    // Passes the source's release event on to this component's own listeners.
    _released =
        source.ClipReleased.Subscribe([this](const engine::AudioClipPtr& clip) { OnClipDeleted(clip); });
    Apply();
}

engine::MusicSource& FadeAudioSource::Source() const {
    if (!_source)
        throw runtime::InvalidOperationException("The music player has no music source");
    return *_source;
}

void FadeAudioSource::Apply() const {
    _source->SetFadeSpeed(FadeSpeed);
    _source->SetFadeOutThreshold(FadeOutThreshold);
}

void FadeAudioSource::Fade(engine::AudioClipPtr clip, float volume, bool loop) {
    engine::MusicSource& source = Source();
    // Tested after `Source()`, so an unattached player throws even for a null clip.
    if (!clip)
        return;
    Apply();
    source.CrossFade(std::move(clip), volume, loop);
}

void FadeAudioSource::Play() {
    Source().Restart();
}

void FadeAudioSource::Stop() {
    Source().Stop();
}

void FadeAudioSource::Reset() {
    Source().EndFade();
}

engine::AudioClipPtr FadeAudioSource::Clip() const {
    return _source ? _source->Clip() : nullptr;
}

bool FadeAudioSource::IsPlaying() const {
    return _source && _source->IsPlaying();
}

bool FadeAudioSource::Loop() const {
    return _source && _source->Loop();
}

float FadeAudioSource::Volume() const {
    return _source ? _source->Volume() : 0.0f;
}

engine::FadeState FadeAudioSource::State() const {
    return _source ? _source->State() : engine::FadeState::None;
}

void FadeAudioSource::Start() {
    // Begins silent, so the first fade rises from 0; a source attached after this point keeps its
    // own volume.
    if (_source)
        _source->SetVolume(0.0f);
}

void FadeAudioSource::Update() {
    if (!_source)
        return;
    // The settings are public fields, so they are pushed every frame to pick up changes.
    Apply();
    _source->Update(GetWorld().GetTime().deltaTime);
}

} // namespace game
