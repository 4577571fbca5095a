/*
 * Loads the named effects one after another into a map and plays them through the sound service. A
 * clip that fails to load stops the loop, leaving the earlier ones playable.
 */
#include "game/shell/sound/sound_effects.hpp"

#include "app/assets/asset_provider.hpp"
#include "game/shell/api/sound_service.hpp"
#include "runtime/log.hpp"

namespace game {

runtime::Task<> SoundEffects::InitializeAsync() {
    for (const std::string_view name : SoundFx::All) {
        auto clip = co_await _assets.LoadAsync<engine::AudioClip>(
            std::string(name), std::string(app::AssetCategory::Persistent));
        _clips[std::string(name)] = std::move(clip);
    }
}

void SoundEffects::Play(std::string_view name, float volume) {
    const auto it = _clips.find(name);
    if (it == _clips.end() || !it->second) {
        // `second` is true only on the first insertion, so a repeated name warns once.
        if (_missing.emplace(name).second)
            runtime::Log::Warning("No sound effect " + std::string(name));
        return;
    }
    _sounds.PlaySoundFx(it->second.get(), volume, 1.0f);
}

} // namespace game
