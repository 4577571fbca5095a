// The per-frame and reactive systems that run a station group's cycle:
// - `GroupStateSystem` closes the cycle of every group other than a counter once it is `Complete`: the
//   group is reset and its actions asked to re-arm (counters are closed when their next customer comes).
// - `GroupTimeoutSystem` disarms every action of a time-out group whose countdown has run out, once the
//   group is not paying out, watering, scrapping or growing; they stay disarmed until reset.
// - `ResetActionSystem` re-arms actions that gain `CResetAction` (and, at start, those already asking).
// - `ResolveActionSystem` starts the work of actions that gain `CResolveAction`; a preset without a
//   processor keeps its request.
// Each walks a snapshot, so handlers may change the groups they walk.
#pragma once

#include "ecs/systems.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}

namespace game {

class ActionProcessors;
class IActionController;
class IStationGroupController;
class MissionContext;

class GroupStateSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, IStationGroupController&>;
    GroupStateSystem(MissionContext& mission, IStationGroupController& groups);
    void Execute() override;

private:
    ecs::Group& _groups;
    IStationGroupController& _controller;
    RetainedWalk _walk;
};

class GroupTimeoutSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit GroupTimeoutSystem(MissionContext& mission);
    void Execute() override;

private:
    ecs::Group& _groups;
    ecs::Group& _actions;
    RetainedWalk _walk;
};

class ResetActionSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, IActionController&>;
    ResetActionSystem(MissionContext& mission, IActionController& controller);
    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void ResetAll(const std::vector<ecs::Entity*>& actions);

    ecs::Group& _requests;
    IActionController& _controller;
};

class ResolveActionSystem final : public ecs::ReactiveSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, ActionProcessors&>;
    ResolveActionSystem(MissionContext& mission, ActionProcessors& processors);
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    ecs::Group& _requests;
    ActionProcessors& _processors;
};

} // namespace game
