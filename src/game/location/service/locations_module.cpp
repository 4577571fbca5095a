/*
 * Ties the locations service to the application's life cycle. The unlock rule first runs inside
 * `LocationsService::Initialize`; the registered system then repeats it at its own start and on
 * later mission changes, while the dynamic initializer only turns the level-load flag on and off.
 */
#include "game/location/service/locations_module.hpp"

#include "app/modules/ecs_systems.hpp"
#include "ecs/collector.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/location_state_bindings.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/container.hpp"

namespace game {

void LocationsModuleInstaller::Bind(runtime::di::Container& container) {
    InstallLocationStateBindings(container);
}

void LocationsModuleEcsRegistrator::RegisterEcsSystems(runtime::di::Container& container,
                                                       app::IEcsSystems& systems) {
    systems.Register(FeatureIds::LocationLogic, {container.Resolve<UnlockLocationsSystem>()});
}

runtime::Task<> LocationsModuleInitializer::InitializeAsync() {
    _locations.Initialize();
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> LocationsDynamicModuleInitializer::InitializeAsync() {
    _locations.SetLevelLoadCompleted(true);
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> LocationsDynamicModuleInitializer::ShutdownAsync() {
    _locations.SetLevelLoadCompleted(false);
    return runtime::Task<>::CompletedTask();
}

void UnlockLocationsSystem::Initialize() {
    // Covers an index that is already set when the system starts, without waiting for the next
    // write.
    _locations.UpdateAvailableLocations();
}

std::vector<ecs::MonitorPtr> UnlockLocationsSystem::Subscribe() {
    // The callback reruns the whole rule; that is repeatable, because locations already unlocked
    // are left as they are.
    return {ecs::GroupExtension::OnAdded(
        _game.AllOf<CCurrentMissionIndex>(),
        ecs::EventMonitorProcessor([this] { _locations.UpdateAvailableLocations(); }))};
}

} // namespace game
