// Do-nothing answers for the daily bonus and the progress gifts, bound until those features exist.
#pragma once

#include "game/location/api/entry_rewards.hpp"

namespace game {

class NoDailyBonusController final : public IDailyBonusController {
public:
    runtime::Task<> TryShowDailyBonusAsync() override { return runtime::Task<>::CompletedTask(); }
};

class NoProgressRewardController final : public IProgressRewardController {
public:
    runtime::Task<> ProcessRewardsAsync() override { return runtime::Task<>::CompletedTask(); }
};

} // namespace game
