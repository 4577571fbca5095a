/*
 * Registers the location's save records and then the upgrade reward, which is declared as an
 * `IReward` implementation and described by its upgrade id and level.
 */
#include "game/location/register_location_types.hpp"

#include "game/location/api/upgrades_controller.hpp"
#include "game/location/save/location_records.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterLocationTypes(runtime::ModuleBuilder& m) {
    RegisterLocationRecords(m);
    m.Class<UpgradeReward>("Game.Locations.UpgradeReward")
        .Implements<IReward>()
        .Field("UpgradeId", &UpgradeReward::UpgradeId)
        .Field("Level", &UpgradeReward::Level);
}

} // namespace game
