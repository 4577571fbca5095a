/*
 * Finds groups through their `CGroup` model and restarts their cycle in two separate calls.
 * `ResetGroup` sets the state and countdown, while `ResetActions` only leaves markers that
 * `ResetActionSystem` acts on.
 */
#include "game/mission/stations/station_group_controller.hpp"

#include "app/configdb/db_entity_id.hpp"
#include "ecs/entity.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "runtime/errors.hpp"

namespace game {

StationGroupController::StationGroupController(MissionContext& mission)
    : _groups(mission.AllOf<CGroup>())
    , _actions(mission.AllOf<CAction, CActionGroupRef>()) {}

ecs::Entity* StationGroupController::GetGroup(const app::DbEntityId& groupId) {
    for (ecs::Entity* group : _groups.ToArray()) {
        const GroupRuntimeModel* model = group->Get<CGroup>()->Value;
        if (model && model->Id() == groupId)
            return group;
    }
    return nullptr;
}

// A station without a model throws, whereas a group id that no group carries gives null, so
// callers still have to check the result.
ecs::Entity* StationGroupController::GetGroup(ecs::Entity& station) {
    const CStation* component = station.Get<CStation>();
    if (!component || !component->Value)
        throw runtime::InvalidOperationException("Entity " + std::to_string(station.creationIndex()) +
                                                 " does not have a CStation component attached!");
    return GetGroup(component->Value->GroupId());
}

void StationGroupController::ResetGroup(ecs::Entity& group) {
    // Set before the early returns, so groups without a time-out become `Idle` too. A timer that
    // is still running is kept, so a second reset does not prolong it.
    group.Set<CState>(State::Idle);
    if (!group.Has<CTimeoutGroup>() || group.Has<CTimeoutTimer>())
        return;
    const CGroup* component = group.Get<CGroup>();
    if (!component || !component->Value || !component->Value->Timeout())
        return;
    const float timeout = *component->Value->Timeout();
    CTimerEntityExtensions::Add<CTimeoutTimer>(group, timeout, timeout, std::nullopt, true);
}

void StationGroupController::ResetActions(ecs::Entity& group) {
    // `CActionEnabled` is not looked at, so actions disarmed by `GroupTimeoutSystem` are marked as
    // well.
    for (ecs::Entity* action : _actions.ToArray())
        if (action->isEnabled() && action->Get<CActionGroupRef>()->GetValue() == &group)
            action->Add<CResetAction>();
}

} // namespace game
