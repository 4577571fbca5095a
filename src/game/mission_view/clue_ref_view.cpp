/*
 * Links a station group's entity to this component and picks, by the group's state, the transform
 * a hint should point at.
 */
#include "game/mission_view/clue_ref_view.hpp"

#include "ecs/entity.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/api/mission_enums.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "runtime/log.hpp"

namespace game {

void ClueRefEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VClueTransformRef>(this);
}

engine::Transform* ClueRefEcsComponent::GetClueRef(State state) const {
    switch (state) {
    case State::Idle:
        return DefaultNode.Get();
    case State::Ready:
    case State::ReadyNonExclusive:
    case State::Complete:
        // List order is priority: with three nodes of which the first is inactive and the others
        // active, the second is returned. Empty references are skipped.
        for (const auto& node : ReadyNodes)
            if (auto* t = node.Get(); t && t->Owner().ActiveInHierarchy())
                return t;
        return nullptr;
    default:
        runtime::Log::Warning("No hint place for state " + StateName(state) + " on " + GetTransform().Path() +
                              "; the default node is used");
        return DefaultNode.Get();
    }
}

} // namespace game
