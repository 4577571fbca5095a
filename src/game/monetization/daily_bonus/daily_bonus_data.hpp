// The daily bonus's configuration row ("Models.DailyBonusModel"), its game-context progress and its
// saved record ("Serialization.DailyBonusData", global part of the profile).
#pragma once

#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_entity_id.hpp"
#include "app/persistence/profile_data.hpp"
#include "ecs/component.hpp"

#include <cstdint>
#include <memory>

namespace runtime {
class ModuleBuilder;
}

namespace game {

class IReward;

/// One day of the cycle. The table's rows, in order, are the cycle; day n has the id `FromNumber(n)`.
struct DailyBonusModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }
    /// n with at least two digits: "01", "02", ..., "10", "11".
    static app::DbEntityId FromNumber(int number);

    app::DbEntityId _id; // "Id"
    std::shared_ptr<IReward> Reward;
};

/// The last claim: its 1-based day number and its trusted UTC time in ticks. Absent before the first.
struct CDailyBonusProgress final : ecs::IComponent, ecs::IUnique {
    int LastReceivedDay = 0;
    std::int64_t LastReceivedTime = 0;
};

struct DailyBonusData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::int32_t LastReceivedDay = 0;
    std::int64_t LastReceivedTime = 0;
};

/// The table row, the component and the record (what saving and reading need, without the module).
void RegisterDailyBonusData(runtime::ModuleBuilder& module);

} // namespace game
