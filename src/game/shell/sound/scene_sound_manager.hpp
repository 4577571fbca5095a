// The component of the "SoundManager" template: the mixer (the engine's audio with its two levels
// "SFX_Volume" and "Music_Volume"), the music player and the effects player, both named by the
// template. `Attach` hands them the audio; a template without either player is an
// `InvalidOperationException` there.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class IAudio;
}

namespace game {

class FadeAudioSource;
class EffectsAudioSource;

class SceneSoundManager final : public engine::Behaviour {
public:
    static constexpr std::string_view AssetName = "SoundManager";

    engine::Ref<FadeAudioSource> MusicPlayer;
    engine::Ref<EffectsAudioSource> SoundPlayer;

    /// `audio` must outlive this component.
    void Attach(engine::IAudio& audio);
    /// The mixer; `InvalidOperationException` before `Attach`.
    engine::IAudio& Mixer() const;

private:
    engine::IAudio* _mixer = nullptr;
};

} // namespace game
