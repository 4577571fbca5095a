/*
 * Loads the click clip through the asset provider and passes clips on to the sound service; a
 * click asked for while no clip is held is dropped without an error.
 */
#include "game/shell/sound/ui_sound_player.hpp"

#include "app/assets/asset_provider.hpp"
#include "game/shell/api/sound_service.hpp"

namespace game {

runtime::Task<> UISoundPlayer::InitializeAsync() {
    _click = co_await _assets.LoadAsync<engine::AudioClip>(std::string(ClickSoundName),
                                                           std::string(app::AssetCategory::Persistent));
}

void UISoundPlayer::Play(const engine::AudioClip& clip) {
    _sounds.PlaySoundFx(&clip, 1.0f, 1.0f);
}

void UISoundPlayer::PlayClick() {
    if (_click)
        Play(*_click);
}

} // namespace game
