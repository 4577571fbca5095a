// The music player of the sound manager's template: drives the engine's one music source, fading the
// playing clip out and the next one in by `FadeSpeed` volume units per second of scaled frame time
// (so fades pause while the game's time scale is 0). The settings may be written in the template.
// Until `Attach` gives it the source, every operation but the read-only ones is an
// `InvalidOperationException`; the read-only ones answer as for a silent, empty source.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/music_source.hpp"
#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

namespace game {

class FadeAudioSource final : public engine::Behaviour {
public:
    float FadeOutThreshold = 0.05f;
    float FadeSpeed = 0.05f;

    /// `source` must outlive this component.
    void Attach(engine::MusicSource& source);
    bool IsAttached() const { return _source != nullptr; }

    /// Remembers clip, volume and loop; fades the playing clip out first, or switches at once when
    /// nothing plays. Nothing for a null clip.
    void Fade(engine::AudioClipPtr clip, float volume, bool loop);
    /// Plays the current clip again and fades it in towards the last target volume.
    void Play();
    /// Stops and forgets the clip (raising `OnClipDeleted` with it).
    void Stop();
    /// Ends a running fade in place: the clip plays on at the volume reached, and a clip waiting for
    /// the fade-out never starts.
    void Reset();

    engine::AudioClipPtr Clip() const;
    bool IsPlaying() const;
    bool Loop() const;
    float Volume() const;
    engine::FadeState State() const;

    /// Raised with a clip that was replaced or stopped.
    runtime::Event<const engine::AudioClipPtr&> OnClipDeleted;

    void Start() override;
    void Update() override;

private:
    engine::MusicSource& Source() const;
    void Apply() const;

    engine::MusicSource* _source = nullptr;
    runtime::Connection _released;
};

} // namespace game
