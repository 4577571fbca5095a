#include "game/location/service/locations_module.hpp"

#include "ecs/collector.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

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
    _locations.UpdateAvailableLocations();
}

std::vector<ecs::MonitorPtr> UnlockLocationsSystem::Subscribe() {
    return {ecs::GroupExtension::OnAdded(
        _game.AllOf<CCurrentMissionIndex>(),
        ecs::EventMonitorProcessor([this] { _locations.UpdateAvailableLocations(); }))};
}

} // namespace game
