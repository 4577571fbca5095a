/*
 * Passes taps on the button to its subscribers through an event and exposes the collider it was
 * given.
 */
#include "game/mission_view/tutorial_button.hpp"

#include "ecs/entity.hpp"
#include "engine/input/pointer/collider_2d.hpp"
#include "game/mission_view/api/visual_components.hpp"

namespace game {

void TutorialButton::AddToEntity(ecs::Entity& entity) {
    entity.Set<VTutorialButton>(this);
}

// The caller receives the connection that `Subscribe` returns for its handler, and several
// handlers can be subscribed together.
runtime::Connection TutorialButton::SubscribeColliderClick(std::function<void()> handler) {
    return _colliderClick.Subscribe(std::move(handler));
}

engine::Collider2D* TutorialButton::Collider() const {
    return ButtonCollider.Get();
}

void TutorialButton::OnPointerClick(engine::PointerEventData&) {
    if (!_colliderClick.Empty())
        _colliderClick.Raise();
}

} // namespace game
