// Plays the interface's sounds through the sound service at full volume and normal pitch. The kit's
// press sound, for buttons without a clip of their own, is the clip "audio/click", loaded by
// `InitializeAsync` ("Persistent").
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "runtime/tasks/task.hpp"
#include "ui/views/ui_globals.hpp"

#include <string_view>

namespace app {
class IAssetProvider;
}

namespace game {

class ISoundService;

class UISoundPlayer final : public ui::IUISoundPlayer {
public:
    static constexpr std::string_view ClickSoundName = "audio/click";

    /// Both must outlive the player.
    UISoundPlayer(ISoundService& sounds, app::IAssetProvider& assets)
        : _sounds(sounds)
        , _assets(assets) {}

    /// A failed load reaches the caller.
    runtime::Task<> InitializeAsync();
    void Play(const engine::AudioClip& clip) override;
    /// Nothing before `InitializeAsync`.
    void PlayClick() override;

private:
    ISoundService& _sounds;
    app::IAssetProvider& _assets;
    engine::AudioClipPtr _click;
};

} // namespace game
