// A world-space button the tutorial waits on. The tutorial finds it by the logic id of its visual
// entity and subscribes to its tap; the input-lock overlay reads its collider to let taps through.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "runtime/event.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class TutorialButton final : public EcsViewBehaviour<ScopeBindType::Mission>,
                             public ITutorialButtonEcsComponent,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Collider2D> ButtonCollider;

    /// Adds `VTutorialButton`.
    void AddToEntity(ecs::Entity& entity) override;

    runtime::Connection SubscribeColliderClick(std::function<void()> handler) override;
    engine::Collider2D* Collider() const override;

    /// Raises the tap for the subscribers; the other pointer events do nothing.
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}

private:
    runtime::Event<> _colliderClick;
};

} // namespace game
