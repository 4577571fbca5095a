// The location's progress gifts as the hub's gift panel shows them. The gifts come in groups of three;
// until the gifts feature binds its controller, the panel shows an empty bar and no gift ahead.
#pragma once

#include "runtime/tasks/task.hpp"

#include <vector>

namespace game {

struct GiftProgress {
    int PassedCount = 0;             ///< gifts of the current group already received
    float Fill = 0;                  ///< the bar, 0..1
    std::vector<int> MissionNumbers; ///< the mission numbers of the group's gifts; empty when all are had
};

class IProgressRewardController {
public:
    virtual ~IProgressRewardController() = default;
    virtual GiftProgress CalcVisibilityProgress() = 0;
    /// Grants the gifts earned so far, on entering the location; completes when they have been shown.
    virtual runtime::Task<> ProcessRewardsAsync() = 0;
};

} // namespace game
