// Do-nothing answers for the daily bonus and the progress gifts, bound until those features exist.
#pragma once

#include "game/location/api/daily_bonus_controller.hpp"
#include "game/location/api/progress_reward_controller.hpp"

namespace game {

class NoDailyBonusController final : public IDailyBonusController {
public:
    runtime::Task<> TryShowDailyBonusAsync() override { return runtime::Task<>::CompletedTask(); }
};

class NoProgressRewardController final : public IProgressRewardController {
public:
    GiftProgress CalcVisibilityProgress() override { return {}; }
    runtime::Task<> ProcessRewardsAsync() override { return runtime::Task<>::CompletedTask(); }
};

} // namespace game
