// The mission's counters as the goal triggers read them, straight from the mission context: each read
// looks at the unique component now, so a trigger always reports the current value.
#pragma once

#include "game/shell/api/goal_triggers.hpp"

namespace game {

class MissionContext;

class MissionCounters final : public IMissionCounters {
public:
    explicit MissionCounters(MissionContext& mission)
        : _mission(mission) {}

    /// The category's entry of `CServedCategoryDict`, truncated to whole items.
    std::optional<int> ServedCategory(const app::DbEntityId& category) const override;
    std::optional<double> Value(MissionCounter counter) const override;
    /// The `CTimeoutTimer` of the single entity marked `CMissionTimeLimit`.
    std::optional<Countdown> TimeLimit() const override;

private:
    MissionContext& _mission;
};

} // namespace game
