/*
 * Hands the engine's audio to the two players named by the template and keeps it as the mixer.
 */
#include "game/shell/sound/scene_sound_manager.hpp"

#include "engine/audio/audio.hpp"
#include "game/shell/sound/effects_audio_source.hpp"
#include "game/shell/sound/fade_audio_source.hpp"
#include "runtime/errors.hpp"

namespace game {

void SceneSoundManager::Attach(engine::IAudio& audio) {
    // Checked before anything is stored, so a failed first attach leaves `Mixer()` throwing.
    if (!MusicPlayer || !SoundPlayer)
        throw runtime::InvalidOperationException("The sound manager needs a music player and a sound player");
    _mixer = &audio;
    MusicPlayer->Attach(audio.Music());
    SoundPlayer->Attach(audio);
}

engine::IAudio& SceneSoundManager::Mixer() const {
    if (!_mixer)
        throw runtime::InvalidOperationException("The sound manager has no mixer yet");
    return *_mixer;
}

} // namespace game
