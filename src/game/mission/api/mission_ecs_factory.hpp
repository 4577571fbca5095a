// Creates the mission context's entities with their first components: the player, input events,
// stations, station groups and items. Everything it creates belongs to the mission context and goes
// when the mission's entities are removed.
#pragma once

#include "engine/math/vector.hpp"
#include "runtime/tasks/task.hpp"

#include <string>
#include <vector>

namespace ecs {
class Entity;
}

namespace game {

class DynamicItemEcsComponent;
class GroupRuntimeModel;
class ItemRuntimeModel;
class StationRuntimeModel;

class IMissionEcsFactory {
public:
    virtual ~IMissionEcsFactory() = default;
    /// The player: its two command queues (the first bounded by the configured `ActionsQueueSize`),
    /// `Idle`, and its id.
    virtual ecs::Entity& CreatePlayer(const std::string& playerId) = 0;
    /// A tap at a screen position, on a station when one is given.
    virtual ecs::Entity& CreateTapEvent(engine::Vector2 screenPos, ecs::Entity* station) = 0;
    /// A swipe over a station when one is given; it carries no position.
    virtual ecs::Entity& CreateSwipeEvent(engine::Vector2 screenPos, ecs::Entity* station) = 0;
    /// A station; a counter (`CCustomer`) when any of its presets serves customers.
    virtual ecs::Entity& CreateStation(const StationRuntimeModel& model) = 0;
    /// An item of that kind held by `holder` (a station or the player).
    virtual ecs::Entity& CreateItemEntity(const ItemRuntimeModel& model, ecs::Entity& holder) = 0;
    /// A group of those stations, `Idle`, with an unbounded queue; a counter or a plant pot after its
    /// stations' presets; with a running timeout timer when the model has a timeout.
    virtual ecs::Entity& CreateStationGroup(const GroupRuntimeModel& model,
                                            const std::vector<ecs::Entity*>& stations) = 0;
    /// A picture of the item made from its template (from the pool when `pooled`, switched off when
    /// `keepDisabled`); its content pictures may arrive later. Fails when the template cannot be made.
    virtual runtime::Task<DynamicItemEcsComponent*> CreateItemViewAsync(const ItemRuntimeModel& model,
                                                                        bool keepDisabled, bool pooled) = 0;
};

} // namespace game
