// Using boosters in a mission: what the heads-up display and the booster windows call.
#pragma once

#include "game/economy/api/game_resource_ids.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

namespace game {

class IMissionBoosterController {
public:
    virtual ~IMissionBoosterController() = default;

    /// Raised with the booster's id once its unit is paid, before its entity exists.
    runtime::Event<const GameResourceId&> BoosterUsed;

    /// Uses one unit of the booster. Without a unit in stock it completes at once and does nothing; a
    /// failed payment fails the task, and then nothing is raised or made. The row must exist in the
    /// configuration (`BoosterModel` of that id).
    virtual runtime::Task<> UseBoosterAsync(GameResourceId resourceId) = 0;
};

} // namespace game
