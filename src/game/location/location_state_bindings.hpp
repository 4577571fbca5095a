// The container bindings of the location's state: the locations service, the location records'
// serializers, the migration, and the upgrades.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// The application container: `LocationsService` (as itself and `ILocationsService`), the global
/// record's serializer (as `IProfileSegmentSerializer`), `MigrationService` (as `IMigrationService`,
/// with the tutorial document's step ids) and `LocationsModuleInitializer`,
/// which must run after the save and game-data initializers.
void InstallLocationStateBindings(runtime::di::Container& container);

/// The location's container: `CurrentLocationDataSerializer` (as `IProfileSegmentSerializer`),
/// `UpgradesController` (as `IUpgradesController`), `UpgradeProcessor` (as `IRewardProcessor`, to be
/// registered in the finance processor), `LocationsDynamicModuleInitializer` and the systems. Order in
/// "Location.Logic": `UnlockLocationsSystem` only, anywhere after the save reader has run.
void InstallLocationStateLocationBindings(runtime::di::Container& container);

} // namespace game
