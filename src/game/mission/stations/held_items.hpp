// The items a holder (a station or the player) has: the item entities whose `CStationRef` is that
// holder, in the order of the mission's item group. Each call walks the mission's items once.
#pragma once

#include <vector>

namespace ecs {
class Entity;
}

namespace game {

class ItemRuntimeModel;
class MissionContext;

namespace HeldItems {

/// The holder's item entities, in item-group order.
std::vector<ecs::Entity*> Of(MissionContext& mission, const ecs::Entity& holder);

/// The models of the holder's items; items without a model are skipped.
std::vector<const ItemRuntimeModel*> ModelsOf(MissionContext& mission, const ecs::Entity& holder);

/// Gives the item to `holder` by replacing its `CStationRef` with a new instance, so observers of the
/// change still read the previous holder from the instance that was replaced.
void HandOver(ecs::Entity& item, ecs::Entity& holder);

} // namespace HeldItems

} // namespace game
