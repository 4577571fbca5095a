// Counts down every countdown kind (`CTimer` and its subclasses) of one context by the context's
// `CTick`, skipping entities marked `CTimerPaused`. A finished countdown is removed, or, when it must
// stay, kept at 0 and committed every frame. The groups are built once, at construction, from the
// context's component list.
#pragma once

#include "ecs/systems.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"

#include <vector>

namespace ecs {
class IContextWrapper;
class Group;
class Entity;
} // namespace ecs

namespace game {

class GameContext;
class MissionContext;

class TimerSystem : public virtual ecs::IExecuteSystem {
public:
    void Execute() override;

protected:
    explicit TimerSystem(ecs::IContextWrapper& context);

private:
    struct TimerGroup {
        ecs::Group* group;
        int index;
    };
    ecs::IContextWrapper& _context;
    std::vector<TimerGroup> _groups;
    RetainedWalk _walk;
};

/// The game context's countdowns (the location's logic feature).
class LocationTimerSystem final : public TimerSystem {
public:
    using Inject = runtime::di::Inject<GameContext&>;
    explicit LocationTimerSystem(GameContext& context);
};

/// The mission context's countdowns (the mission's logic feature).
class MissionTimerSystem final : public TimerSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit MissionTimerSystem(MissionContext& context);
};

} // namespace game
