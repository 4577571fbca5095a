/*
 * Moves the helper by tween and mirrors simulation events into its state machine. A move sets the
 * walking pose, and the tween's completion swaps it for the requested crafting pose, so that the
 * pose follows the position. Going home uses the same path unless an instant jump is asked for.
 * The tween handle is the shared state: a new walk or the tear-down kills the old one first. A
 * missing state machine only skips the poses, not the movement.
 */
#include "game/mission_view/characters/helper_character_view.hpp"

#include "ecs/entity.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/characters/animator_reset.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <cmath>

namespace game {

void HelperCharacterEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VHelperCharacter>(this);
}

void HelperCharacterEcsComponent::Awake() {
    if (!StateMachine)
        StateMachine = Owner().GetComponentInChildren<engine::Animator>(true);
}

engine::Animator* HelperCharacterEcsComponent::Machine() const {
    return StateMachine.Get();
}

// The argument is ignored: the trigger fires even when false is passed. SetIsHappy works the same
// way.
void HelperCharacterEcsComponent::SetIsSad(bool) {
    if (auto* m = Machine())
        m->SetTrigger("isSad");
}

void HelperCharacterEcsComponent::SetIsHappy(bool) {
    if (auto* m = Machine())
        m->SetTrigger("isHappy");
}

void HelperCharacterEcsComponent::SetIsCrafting(bool isCrafting) {
    if (auto* m = Machine())
        m->SetBool("isCrafting", isCrafting);
}

void HelperCharacterEcsComponent::MoveToStation(engine::Vector3 targetPos, bool craft) {
    engine::Transform& self = GetTransform();
    // A distance of 200 takes 200 / 400 = 0.5 seconds and is walked; 20 gives 0.05, so the view
    // stays put and only the pose changes.
    const float duration = engine::Distance(self.Position(), targetPos) / WalkingSpeed;
    if (duration <= MinWalkTime) {
        SetIsCrafting(craft);
        return;
    }
    Face(targetPos);
    // The old tween has to go before the new one starts, or both would drive the same transform.
    _walk.Kill();
    SetIsWalking(true);
    // The callback holds a reference it can test, because the view may be gone by the time the
    // walk ends.
    engine::Ref<HelperCharacterEcsComponent> me(this);
    _walk = ui::UiTweens::Of(GetWorld()).Move(self, targetPos, duration).OnComplete([me, craft] {
        if (auto* view = me.Get()) {
            view->SetIsWalking(false);
            view->SetIsCrafting(craft);
        }
    });
}

void HelperCharacterEcsComponent::SetIsWalking(bool walking) {
    if (auto* m = Machine())
        m->SetBool("isWalking", walking);
}

void HelperCharacterEcsComponent::Face(engine::Vector3 target) {
    engine::Transform* body = Body.Get();
    if (!body)
        return;
    // The sign tells on which side of the body's right axis the target lies. A negative side gives
    // a positive x scale, zero or more a negative one; taking the absolute value first keeps the
    // size, so -1.5 becomes 1.5 and not 1.
    const float side = engine::Dot(target - body->Position(), body->Right());
    engine::Vector3 scale = body->LocalScale();
    scale.x = side < 0 ? std::abs(scale.x) : -std::abs(scale.x);
    body->SetLocalScale(scale);
}

void HelperCharacterEcsComponent::ResetPosition(bool instant) {
    engine::Transform* home = DefaultPosition.Get();
    if (!home)
        return;
    if (instant)
        GetTransform().SetPosition(home->Position());
    else
        MoveToStation(home->Position(), false);
}

void HelperCharacterEcsComponent::ResetAnimator(bool) {
    auto* m = Machine();
    if (!m)
        return;
    ResetAnimatorTo(*m, IdleState);
}

void HelperCharacterEcsComponent::OnTearDown() {
    if (IsDestroyRequested())
        return;
    // The walk is killed before the jump, since a running tween would pull the view away from home
    // again. The poses are then cleared directly instead of waiting for an arrival.
    _walk.Kill();
    ResetPosition(true);
    SetIsWalking(false);
    if (auto* m = Machine())
        m->SetBool("isCrafting", false);
}

void HelperCharacterUnlockEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VHelperCharacterUnlock>(this);
}

// Switches the object that owns the referenced transform, not the one this view sits on.
void HelperCharacterUnlockEcsComponent::SetActive(bool active) {
    if (auto* helper = HelperCharacter.Get())
        helper->Owner().SetActive(active);
}

} // namespace game
