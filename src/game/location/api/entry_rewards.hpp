// What entering the location may offer besides the location itself: the daily bonus and the gifts for
// progress. The location binds do-nothing answers until those features land.
#pragma once

#include "runtime/tasks/task.hpp"

namespace game {

class IDailyBonusController {
public:
    virtual ~IDailyBonusController() = default;
    /// Shows the daily bonus when one is due; completes when it has been dealt with.
    virtual runtime::Task<> TryShowDailyBonusAsync() = 0;
};

class IProgressRewardController {
public:
    virtual ~IProgressRewardController() = default;
    /// Grants the progress gifts earned so far; completes when they have been shown.
    virtual runtime::Task<> ProcessRewardsAsync() = 0;
};

} // namespace game
