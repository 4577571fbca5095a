// Views that only name a node of the scene or mark their object for the mission.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/ecs_view.hpp"

namespace engine {
class Transform;
}

namespace game {

/// Gives the visual entity `VTransform`: the node set here, or its own object's node when none is.
/// The player's start position and depth, hints and tutorial actions read it.
class TransformEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    engine::Ref<engine::Transform> Node;

    void AddToEntity(ecs::Entity& entity) override;
};

/// Marks the bin (`VTrashCan`); nothing reads it.
class TrashCanEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    void AddToEntity(ecs::Entity& entity) override;
};

/// Where a station group's countdown ring is placed (`VTimerPosition`).
class TimerPositionEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    engine::Ref<engine::Transform> TimerPosition;

    void AddToEntity(ecs::Entity& entity) override;
};

/// A place the helper walks to (`VHelperPosition`).
class HelperPositionEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    engine::Ref<engine::Transform> HelperPosition;

    void AddToEntity(ecs::Entity& entity) override;
};

} // namespace game
