/*
 * Publishes the ground area on its entity as `VGroundClickArea` and passes the screen position of
 * each click to `OnTerrainClick`, if one is set.
 */
#include "game/mission_view/api/ground_click_area.hpp"

#include "ecs/entity.hpp"
#include "game/mission_view/api/visual_components.hpp"

namespace game {

void GroundClickAreaEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VGroundClickArea>(this);
}

void GroundClickAreaEcsComponent::OnPointerClick(engine::PointerEventData& e) {
    if (!OnTerrainClick)
        return;
    auto callback = OnTerrainClick; // the callback may clear or replace itself
    callback(e.position);
}

} // namespace game
