// Stand-in for the location meta-game's dynamic module until it lands: it binds a location controller
// that lifts the loading block on the profile when the location is entered, unpauses the location's
// runner, starts "Location.Global" on the first entry and "Location.Logic" on every entry (stopped
// again on leaving), and does nothing else; it fills the controller's holder for as long as the
// location's container lives. Its registrator puts the game context's countdowns into "Location.Logic"
// and the core's frame systems (cleanup, tick, wall-clock timers) into "Location.Global".
#pragma once

#include "app/modules/module_contracts.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "runtime/di/container.hpp"

namespace app {
class ISerializationService;
}

namespace game {

class StandInPlayLocationController final : public IPlayLocationController, public runtime::di::IDisposable {
public:
    using Inject = runtime::di::Inject<app::ISerializationService&, IEcsRunner&,
                                       runtime::di::WeakRef<IPlayLocationController>>;
    StandInPlayLocationController(app::ISerializationService& serialization, IEcsRunner& runner,
                                  runtime::di::WeakRef<IPlayLocationController> holder)
        : _serialization(serialization)
        , _runner(runner)
        , _holder(std::move(holder)) {}

    runtime::Task<> OnEnterLocationAsync() override;
    runtime::Task<> OnExitLocationAsync() override;
    void OnApplicationPause(bool) override {}
    /// Empties the holder.
    void Dispose() override;

    int Entries() const { return _entries; }

private:
    app::ISerializationService& _serialization;
    IEcsRunner& _runner;
    runtime::di::WeakRef<IPlayLocationController> _holder;
    int _entries = 0;
};

class StandInLocationModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

class StandInLocationEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

} // namespace game
