// One progress gift of a location ("Models.ProgressRewardModel"): what is granted when the player
// reaches a mission number there. A location's gifts are its rows in table order, which is ascending
// by mission.
#pragma once

#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_entity_id.hpp"

#include <memory>

namespace game {

class IReward;

struct ProgressRewardModel final : app::IDbEntity {
    app::DbEntityId Id() const override { return _id; }

    app::DbEntityId _id; // "Id"
    app::DbEntityId LocationId;
    std::shared_ptr<IReward> Reward;
    int RewardBeforeMission = 0; ///< the 1-based mission number at which the gift is earned
    int DeltaMissions = 0;       ///< read, not used by the rules
};

} // namespace game
