// The bare ground of the mission area. A tap on it calls `OnTerrainClick` when one is set; no mission
// rule sets it, and leaving a mission clears it.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "game/mission_view/api/ecs_view.hpp"

#include <functional>

namespace game {

class GroundClickAreaEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission>,
                                          public engine::IPointerClickHandler {
public:
    /// Takes the screen position of the tap.
    std::function<void(engine::Vector2)> OnTerrainClick;

    /// Adds `VGroundClickArea`, which is unique in the visual context.
    void AddToEntity(ecs::Entity& entity) override;
    void OnPointerClick(engine::PointerEventData& e) override;
};

} // namespace game
