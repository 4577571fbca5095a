// The daily bonus as the location's entry offers it. The location binds a do-nothing answer until the
// daily bonus lands.
#pragma once

#include "runtime/tasks/task.hpp"

namespace game {

class IDailyBonusController {
public:
    virtual ~IDailyBonusController() = default;
    /// Shows the daily bonus when one is due; completes when it has been dealt with.
    virtual runtime::Task<> TryShowDailyBonusAsync() = 0;
};

} // namespace game
