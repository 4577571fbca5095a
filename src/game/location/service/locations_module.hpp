// The locations' modules: the application's bindings of the locations service (and of the global
// location record and the profile migration), its start, its level-load flag and its unlock rule.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class GameContext;
class ILocationsService;
class LocationsService;

/// Static: `InstallLocationStateBindings` (location_state_bindings.hpp).
class LocationsModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Static, so it comes before every location module: `UnlockLocationsSystem` into "Location.Logic".
class LocationsModuleEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

/// At application start, after the configuration is built: `LocationsService::Initialize`.
class LocationsModuleInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<LocationsService&>;
    explicit LocationsModuleInitializer(LocationsService& locations)
        : _locations(locations) {}
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override { return runtime::Task<>::CompletedTask(); }

private:
    LocationsService& _locations;
};

/// At the end of every location load the level-load flag goes up and `OnAfterLevelLoaded` is raised;
/// at the unload it goes down.
class LocationsDynamicModuleInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<LocationsService&>;
    explicit LocationsDynamicModuleInitializer(LocationsService& locations)
        : _locations(locations) {}
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    LocationsService& _locations;
};

/// Runs the unlock rule whenever the feature starts and after every write of the current mission
/// index while it runs ("Location.Logic").
class UnlockLocationsSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, ILocationsService&>;
    UnlockLocationsSystem(GameContext& game, ILocationsService& locations)
        : _game(game)
        , _locations(locations) {}

    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    GameContext& _game;
    ILocationsService& _locations;
};

} // namespace game
