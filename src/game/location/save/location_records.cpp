/*
 * Describes the location's saved data to the type registry, giving each type and member a text
 * name. The names are separate from the C++ identifiers, so renaming a member leaves its
 * registered name alone, while editing a string changes it.
 */
#include "game/location/save/location_records.hpp"

#include "app/persistence/profile_type_keys.hpp"

namespace game {

void RegisterLocationRecords(runtime::ModuleBuilder& m) {
    // `Version` comes from a method, so it is registered as a property with a getter only, unlike
    // the members bound by pointer.
    m.Class<UpgradeData>("Game.Locations.UpgradeData")
        .Property("Version", [](const UpgradeData& d) { return d.Version(); })
        .Field("Id", &UpgradeData::Id)
        .Field("TimerData", &UpgradeData::TimerData)
        .Field("DeliveryLevel", &UpgradeData::DeliveryLevel)
        .Field("Lvl", &UpgradeData::Lvl);
    m.Class<ActiveMissionData>("Game.Locations.ActiveMissionData")
        .Field("MissionId", &ActiveMissionData::MissionId)
        .Field("StartTime", &ActiveMissionData::StartTime)
        .Field("HasInfinityLives", &ActiveMissionData::HasInfinityLives)
        .Field("MissionIndex", &ActiveMissionData::MissionIndex);
    // Registered through the profile helper, as is `LocationsGlobalData` below; the other types
    // here are plain registry classes.
    app::RegisterProfileRecord<LocationData>(m, "Serialization.LocationData")
        .Field("SerializationTime", &LocationData::SerializationTime)
        .Field("StationUpgrades", &LocationData::StationUpgrades)
        .Field("ActiveMission", &LocationData::ActiveMission)
        .Field("MissionIndex", &LocationData::MissionIndex)
        .Field("ReplayCount", &LocationData::ReplayCount);
    m.Class<LocationGlobalData>("Game.Locations.LocationGlobalData")
        .Property("Version", [](const LocationGlobalData& d) { return d.Version(); })
        .Field("Id", &LocationGlobalData::Id)
        .Field("LastPassiveIncomeTime", &LocationGlobalData::LastPassiveIncomeTime);
    app::RegisterProfileRecord<LocationsGlobalData>(m, "Serialization.LocationsGlobalData")
        .Field("Locations", &LocationsGlobalData::Locations);
}

} // namespace game
