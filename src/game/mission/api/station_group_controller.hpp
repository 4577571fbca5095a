// Finding and resetting the station groups of a running mission.
#pragma once

namespace app {
struct DbEntityId;
}
namespace ecs {
class Entity;
}

namespace game {

class IStationGroupController {
public:
    virtual ~IStationGroupController() = default;
    /// The first group entity whose model has that id, or null.
    virtual ecs::Entity* GetGroup(const app::DbEntityId& groupId) = 0;
    /// The group of the station's model; a station without `CStation` is an error "Entity {0} does not
    /// have a CStation component attached!" (its creation index).
    virtual ecs::Entity* GetGroup(ecs::Entity& station) = 0;
    /// Returns the group to its start of cycle.
    virtual void ResetGroup(ecs::Entity& group) = 0;
    /// Resets every action of the group.
    virtual void ResetActions(ecs::Entity& group) = 0;
};

} // namespace game
