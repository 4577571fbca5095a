// The single row of game-rule tuning values; its id is always "$_single".
#pragma once

#include "app/configdb/db_collection.hpp"

#include <vector>

namespace game {

// An upgrade paired with a level; a default-built pair has level 0.
struct UpgradeRecommendation {
    UpgradeRecommendation() = default;
    UpgradeRecommendation(app::DbEntityId upgradeId, int upgradeLevel)
        : UpgradeId(std::move(upgradeId))
        , UpgradeLevel(upgradeLevel) {}

    app::DbEntityId UpgradeId;
    int UpgradeLevel = 0;
};

struct LogicConfig final : app::IDbEntity {
    // Every instance gives the same id, so the row needs no id member and a second row could not
    // be told apart by id.
    app::DbEntityId Id() const override { return app::DbEntityId::Single; }

    // The zero initializers give each number a defined value even when nothing fills it in.
    int CustomerWaitingSteps = 0;
    int MissionContinueHardPrice = 0;
    int MissionContinueAddCustomers = 0;
    float MissionContinueAddTimeSec = 0;
    int DailyBonusMissionNumber = 0;
    float DeliverySpeedUpGrowthRate = 0;
    float DeliverySpeedUpScalingFactor = 0;
    float DeliveryVideoSpeedUpFreeSec = 0;
    float DeliveryVideoSpeedUpTimes = 0;
    float DeliveryVideoSpeedUpTimeThreshold = 0;
    float DeliveryVideoSpeedUpTimesChange = 0;
    int DoubleRewardsMinMissionIndex = 0;
    // The list keeps its order, and nothing in this type removes duplicates.
    std::vector<UpgradeRecommendation> RecommendedUpgrades;
    std::vector<app::DbEntityId> MissionsNotSpendingLives;
    app::DbEntityId LocationIdBoosterDisabled;
    int MaxOrderRandCustomer = 0;
};

} // namespace game
