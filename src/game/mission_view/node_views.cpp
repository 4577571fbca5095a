/*
 * Publishes scene nodes and marker views on the visual entity.
 */
#include "game/mission_view/node_views.hpp"

#include "ecs/entity.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission_view/api/visual_components.hpp"

namespace game {

void TransformEcsComponent::AddToEntity(ecs::Entity& entity) {
    // Chosen once, at conversion: a later change of `Node` does not reach the entity. The timer
    // and helper views publish themselves instead, so their nodes are read when needed.
    engine::Transform* node = Node.Get();
    entity.Set<VTransform>(node ? node : &GetTransform());
}

void TrashCanEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VTrashCan>(this);
}

void TimerPositionEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VTimerPosition>(this);
}

void HelperPositionEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VHelperPosition>(this);
}

} // namespace game
