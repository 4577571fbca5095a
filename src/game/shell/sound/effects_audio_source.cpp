/*
 * Plays one-shot clips through the attached audio, reading `pitch` at each call, so set it before
 * playing.
 */
#include "game/shell/sound/effects_audio_source.hpp"

#include "engine/audio/audio.hpp"
#include "runtime/errors.hpp"

namespace game {

void EffectsAudioSource::PlayOneShot(const engine::AudioClip& clip, float volume) {
    if (!_audio)
        throw runtime::InvalidOperationException("The effects player has no audio");
    _audio->PlayEffect(clip, volume, pitch);
}

} // namespace game
