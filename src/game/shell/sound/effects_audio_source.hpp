// The effects player of the sound manager's template: one-shot clips that overlap each other, at the
// pitch last set (1 until changed). Until `Attach` gives it the audio, playing is an
// `InvalidOperationException`.
#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class AudioClip;
class IAudio;
} // namespace engine

namespace game {

class EffectsAudioSource final : public engine::Behaviour {
public:
    float pitch = 1.0f;

    /// `audio` must outlive this component.
    void Attach(engine::IAudio& audio) { _audio = &audio; }
    void PlayOneShot(const engine::AudioClip& clip, float volume);

private:
    engine::IAudio* _audio = nullptr;
};

} // namespace game
