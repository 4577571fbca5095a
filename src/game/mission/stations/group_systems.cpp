/*
 * Two polling systems and two reactive ones pass a group's cycle along through marker components.
 * `GroupStateSystem` looks for finished groups and has the controller mark their actions with
 * `CResetAction`; `ResetActionSystem` reacts to that marker and calls the action controller.
 * `ResolveActionSystem` reacts to `CResolveAction` in the same way but goes through the processor
 * table, while `GroupTimeoutSystem` takes `CActionEnabled` off actions once their group has no
 * `CTimeoutTimer`.
 */
#include "game/mission/stations/group_systems.hpp"

#include "ecs/collector.hpp"
#include "ecs/entity.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

GroupStateSystem::GroupStateSystem(MissionContext& mission, IStationGroupController& groups)
    : _groups(mission.AllOf<CGroup, CState, CCommandBuffer>())
    , _controller(groups)
    , _walk("GroupStateSystem", 16) {}

void GroupStateSystem::Execute() {
    _walk.Each(_groups, [&](ecs::Entity& group) {
        // The `Idle` fallback makes a group that has lost its `CState` count as unfinished, so it
        // is left alone.
        if (group.Has<CCustomer>() || group.Get<CState>(State::Idle) != State::Complete)
            return;
        // `ResetGroup` writes `Idle`, which keeps the same group from passing the check above on
        // the next run.
        _controller.ResetGroup(group);
        _controller.ResetActions(group);
    });
}

GroupTimeoutSystem::GroupTimeoutSystem(MissionContext& mission)
    : _groups(mission.AllOf<CStationGroup, CState, CCommandBuffer, CTimeoutGroup>())
    , _actions(mission.AllOf<CAction, CActionStationRef>())
    , _walk("GroupTimeoutSystem", 16) {}

void GroupTimeoutSystem::Execute() {
    _walk.Each(_groups, [&](ecs::Entity& group) {
        // A missing `CTimeoutTimer` is the only sign that time is up, so a group that never got a
        // timer looks the same as one that ran out. The other four flags merely postpone the
        // disarming: it happens on the first run that finds none of them.
        if (group.Has<CTimeoutTimer>() || group.Has<CWateringPlants>() || group.Has<CScrappingPlants>() ||
            group.Has<CGrowingPlants>() || group.Has<CCollectingPayment>())
            return;
        const CStationGroup* stationGroup = group.Get<CStationGroup>();
        if (!stationGroup)
            return;
        // Actions are matched through their station, not through `CActionGroupRef`.
        for (ecs::Entity* station : stationGroup->Stations())
            for (ecs::Entity* action : _actions.ToArray())
                if (action->isEnabled() && action->Get<CActionStationRef>()->GetValue() == station)
                    action->Remove<CActionEnabled>();
    });
}

ResetActionSystem::ResetActionSystem(MissionContext& mission, IActionController& controller)
    : _requests(mission.AllOf<CResetAction>())
    , _controller(controller) {}

void ResetActionSystem::Initialize() {
    // The monitor reports additions, so markers that are already present need this separate pass.
    auto snapshot = _requests.ToArray();
    ResetAll(std::vector<ecs::Entity*>(snapshot.begin(), snapshot.end()));
}

std::vector<ecs::MonitorPtr> ResetActionSystem::Subscribe() {
    return {ecs::GroupExtension::OnAdded(
        _requests,
        ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& actions) { ResetAll(actions); }))};
}

void ResetActionSystem::ResetAll(const std::vector<ecs::Entity*>& actions) {
    for (ecs::Entity* action : actions)
        if (action->isEnabled() && action->Has<CResetAction>())
            _controller.Reset(*action);
}

ResolveActionSystem::ResolveActionSystem(MissionContext& mission, ActionProcessors& processors)
    : _requests(mission.AllOf<CResolveAction>())
    , _processors(processors) {}

std::vector<ecs::MonitorPtr> ResolveActionSystem::Subscribe() {
    return {ecs::GroupExtension::OnAdded(
        _requests, ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& actions) {
            for (ecs::Entity* action : actions) {
                // Resolving an earlier action of the batch may have destroyed this one or removed
                // its request, so both are checked again.
                if (!action->isEnabled() || !action->Has<CResolveAction>())
                    continue;
                IActionProcessor* processor = _processors.Table().Find(*action);
                if (!processor)
                    continue;
                processor->Resolve(*action);
                // The request stays on the action while `Resolve` runs and remains there if it
                // throws.
                action->Remove<CResolveAction>();
            }
        }))};
}

} // namespace game
