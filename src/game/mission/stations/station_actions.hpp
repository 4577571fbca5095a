// The action entities of a station: one per order preset, in preset order, each with its preset, its
// priority, its station and group, and the flag of its kind. Every kind but the customer's asks to be
// reset at once (a customer's action is armed when its customer arrives).
#pragma once

#include <vector>

namespace ecs {
class Entity;
}

namespace game {

class MissionContext;

namespace StationActions {

/// Creates the station's action entities in its group. A preset of none of the six kinds is an
/// `ArgumentOutOfRangeException` naming "preset"; the actions made before it stay.
std::vector<ecs::Entity*> Create(MissionContext& mission, ecs::Entity& station, ecs::Entity& group);

} // namespace StationActions

} // namespace game
