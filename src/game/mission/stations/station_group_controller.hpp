// Finds the station groups of the running mission by id or by station, and closes their cycles: a reset
// group is `Idle` again with a fresh time-out countdown, and its actions are asked to re-arm. Lookups
// walk the live group of all groups (a handful per mission).
#pragma once

#include "game/mission/api/station_group_controller.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}

namespace game {

class MissionContext;

class StationGroupController final : public IStationGroupController {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit StationGroupController(MissionContext& mission);

    ecs::Entity* GetGroup(const app::DbEntityId& groupId) override;
    ecs::Entity* GetGroup(ecs::Entity& station) override;
    /// `Idle`; a time-out group without a running `CTimeoutTimer` gets a new one of its model's length,
    /// removed when it runs out.
    void ResetGroup(ecs::Entity& group) override;
    /// Adds `CResetAction` to every action of the group.
    void ResetActions(ecs::Entity& group) override;

private:
    ecs::Group& _groups;
    ecs::Group& _actions;
};

} // namespace game
