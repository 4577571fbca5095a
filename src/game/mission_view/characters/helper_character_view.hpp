// The helper: walks to a station at a fixed speed, faces where it goes, and takes its crafting pose
// there; walks back to its default place. Its unlock view shows or hides it in the location.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

class HelperCharacterEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission>,
                                          public IHelperCharacterEcsComponent {
public:
    static constexpr float WalkingSpeed = 400.f;
    /// Walks shorter than this many seconds are not walked.
    static constexpr float MinWalkTime = 0.1f;
    static constexpr const char* IdleState = "idle";

    /// Found on the object or below it when not set.
    engine::Ref<engine::Animator> StateMachine;
    engine::Ref<engine::Transform> Body;
    engine::Ref<engine::Transform> DefaultPosition;

    /// Adds `VHelperCharacter`.
    void AddToEntity(ecs::Entity& entity) override;

    void SetIsSad(bool value) override;
    void SetIsHappy(bool value) override;
    void SetIsCrafting(bool isCrafting) override;
    /// Tweens the view to `targetPos` at `WalkingSpeed` (the running walk is dropped) with the walking
    /// pose ("isWalking") on the way, and takes the crafting pose `craft` on arrival; a walk under
    /// `MinWalkTime` takes the pose at once.
    void MoveToStation(engine::Vector3 targetPos, bool craft) override;
    /// Drops the walk, jumps home and leaves the crafting pose; nothing once the view is gone.
    void OnTearDown() override;
    /// Jumps home when `instant`, else walks home without crafting.
    void ResetPosition(bool instant) override;
    void ResetAnimator(bool immediate) override;

    /// The walk in progress, if any.
    const engine::TweenHandle& Walk() const { return _walk; }

protected:
    void Awake() override;

private:
    engine::Animator* Machine() const;
    void SetIsWalking(bool walking);
    void Face(engine::Vector3 target);

    engine::TweenHandle _walk;
};

/// The location's helper object, shown once the helper is unlocked (`VHelperCharacterUnlock`).
class HelperCharacterUnlockEcsComponent final : public EcsViewBehaviour<ScopeBindType::Location> {
public:
    engine::Ref<engine::Transform> HelperCharacter;

    void AddToEntity(ecs::Entity& entity) override;
    void SetActive(bool active);
};

} // namespace game
