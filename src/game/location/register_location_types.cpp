#include "game/location/register_location_types.hpp"

#include "game/location/api/upgrades_controller.hpp"
#include "game/location/save/location_records.hpp"
#include "game/location/windows/register_location_window_types.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterLocationTypes(runtime::ModuleBuilder& m) {
    RegisterLocationRecords(m);
    RegisterLocationWindowTypes(m);
    m.Class<UpgradeReward>("Game.Locations.UpgradeReward")
        .Implements<IReward>()
        .Field("UpgradeId", &UpgradeReward::UpgradeId)
        .Field("Level", &UpgradeReward::Level);
}

} // namespace game
