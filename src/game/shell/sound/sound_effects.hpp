// The named effects over the sound service. `InitializeAsync` loads every clip of `SoundFx::All` from
// "Persistent" (a failed load reaches the caller); `Play` then looks the clip up by name, costs one
// ordered-map search and plays nothing before the load.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "runtime/tasks/task.hpp"

#include <map>
#include <set>
#include <string>

namespace app {
class IAssetProvider;
}

namespace game {

class ISoundService;

class SoundEffects final : public ISoundEffects {
public:
    /// Both must outlive this object.
    SoundEffects(ISoundService& sounds, app::IAssetProvider& assets)
        : _sounds(sounds)
        , _assets(assets) {}

    runtime::Task<> InitializeAsync();
    void Play(std::string_view name, float volume = 1.0f) override;

private:
    ISoundService& _sounds;
    app::IAssetProvider& _assets;
    std::map<std::string, engine::AudioClipPtr, std::less<>> _clips;
    std::set<std::string, std::less<>> _missing; // warned once each
};

} // namespace game
