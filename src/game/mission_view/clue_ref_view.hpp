// Where a hint points at a station group: the default node while the group is idle, the first ready
// node that is shown while its product waits to be taken.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ClueRefEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission>,
                                  public IClueRefEcsComponent {
public:
    engine::Ref<engine::Transform> DefaultNode;
    std::vector<engine::Ref<engine::Transform>> ReadyNodes;

    /// Adds `VClueTransformRef`.
    void AddToEntity(ecs::Entity& entity) override;

    /// `Idle`: the default node. `Ready`, `ReadyNonExclusive`, `Complete`: the first ready node whose
    /// object is active in the hierarchy, or null. Any other state logs a warning and gives the
    /// default node.
    engine::Transform* GetClueRef(State state) const override;
};

} // namespace game
