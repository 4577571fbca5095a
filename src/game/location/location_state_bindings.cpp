/*
 * Declares the services of the location's state for two containers, the application's and that of
 * a loaded location. Each binding is a single, so whatever resolves it from the same container
 * shares one instance. Which function a binding stands in therefore decides how long its object
 * can live.
 */
#include "game/location/location_state_bindings.hpp"

#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/save/location_serializers.hpp"
#include "game/location/save/migration_service.hpp"
#include "game/location/service/location_timers.hpp"
#include "game/location/service/locations_module.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/location/upgrades/upgrades_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "runtime/di/container.hpp"

namespace game {

void InstallLocationStateBindings(runtime::di::Container& c) {
    c.Bind<LocationsService, ILocationsService>().AsSingle();
    c.Bind<LocationTimers, ILocationTimers>().AsSingle();
    c.Bind<LocationsGlobalDataSerializer, app::IProfileSegmentSerializer>().AsSingle();
    c.Bind<TutorialDocumentStepIds, ITutorialStepIds>().AsSingle();
    c.Bind<MigrationService, IMigrationService>().AsSingle();
    // Bound under its own class only, so it has to be resolved as `LocationsModuleInitializer`.
    c.Bind<LocationsModuleInitializer>().AsSingle();
}

void InstallLocationStateLocationBindings(runtime::di::Container& c) {
    // This serializer shares its interface with the global one above, but it is bound with the
    // location.
    c.Bind<CurrentLocationDataSerializer, app::IProfileSegmentSerializer>().AsSingle();
    c.Bind<UpgradesController, IUpgradesController>().AsSingle();
    c.Bind<UpgradeProcessor, IRewardProcessor>().AsSingle();
    c.Bind<LocationsDynamicModuleInitializer>().AsSingle();
    c.Bind<UnlockLocationsSystem>().AsSingle();
}

} // namespace game
