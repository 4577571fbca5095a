// The location's own module, run for every loaded location: its bindings in the location's container,
// its systems by feature, and its start and stop.
//
// The installer binds the location's controllers (play, active mission, rate prompt, upgrades, the
// cat), the mission builder, the location record's serializer, the skins, the systems, the location's
// screens and windows, and, once the container is finished, registers the container's price and reward
// processors and screens and fills the application's holders of the location controller and the
// mission builder (emptied again when the container goes). The mission module is ordered after it.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "game/location/module/cheats_game_installer.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class IRewardNoticeController;
class ITutorialController;

class PlayLocationModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;

private:
    /// The location's part of the developer console; binds itself into every location container.
    CheatsGameInstaller _cheats;
};

/// "Location.Global": the core's cleanup, tick and wall-clock timers. "Location.Logic": the
/// countdowns, the five upgrade systems, the helpers and the cat. "Location.Visual": the skins.
class PlayLocationModuleEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

/// Start: lets every tutorial step start that may. Stop: drops the queued reward popups.
class PlayLocationModuleInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<ITutorialController&, IRewardNoticeController&>;
    PlayLocationModuleInitializer(ITutorialController& tutorial, IRewardNoticeController& notices)
        : _tutorial(tutorial)
        , _notices(notices) {}
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    ITutorialController& _tutorial;
    IRewardNoticeController& _notices;
};

} // namespace game
