// The location meta-game's two saved records. `LocationData` sits in each location's part of the
// profile and holds that location's progress: upgrades with their running deliveries, the running
// mission, the mission index and the replay count. `LocationsGlobalData` sits in the global part and
// holds, per location, when its passive income was last collected. Instants are 100 ns UTC ticks.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "app/persistence/profile_data.hpp"
#include "game/shell/api/timer_extensions.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// One upgrade entity: its bought level and, while one runs, the delivery with its timer.
struct UpgradeData final : app::IVersionedData {
    std::int32_t Version() const override { return 1; }
    app::DbEntityId Id;
    std::optional<GlobalTimerData> TimerData;
    std::optional<std::int32_t> DeliveryLevel;
    std::int32_t Lvl = 0;
};

/// The mission that was running when the record was written.
struct ActiveMissionData {
    app::DbEntityId MissionId;
    std::int64_t StartTime = 0;
    bool HasInfinityLives = false;
    std::int32_t MissionIndex = 0;
};

struct LocationData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::optional<std::int64_t> SerializationTime;
    std::optional<std::vector<UpgradeData>> StationUpgrades;
    std::optional<ActiveMissionData> ActiveMission;
    std::int32_t MissionIndex = 0;
    std::optional<std::int32_t> ReplayCount;
};

/// One location: when its passive income was last collected, 0 for never.
struct LocationGlobalData final : app::IVersionedData {
    std::int32_t Version() const override { return 2; }
    app::DbEntityId Id;
    std::int64_t LastPassiveIncomeTime = 0;
};

struct LocationsGlobalData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::optional<std::vector<LocationGlobalData>> Locations;
};

/// Registers "Serialization.LocationData" and "Serialization.LocationsGlobalData" and their parts, with
/// their members in order.
void RegisterLocationRecords(runtime::ModuleBuilder& module);

} // namespace game
