/*
 * Registers each station view on its entity by passing a raw pointer to itself, and turns calls on
 * the view into changes to scene objects, animators and particle effects. Scene references are
 * resolved again on each call and checked for null, so a missing part makes the call do nothing.
 * Pointer events reach the stored handlers only after the input check.
 */
#include "game/mission_view/stations/station_views.hpp"

#include "ecs/entity.hpp"
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/mission_view/api/visual_components.hpp"

namespace game {

void StationEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VStation>(this);
}

void StationEcsComponent::SetHideView(bool hide) {
    if (auto* root = ViewRoot.Get())
        root->SetActive(!hide);
}

bool StationEcsComponent::HideView() const {
    const auto* root = ViewRoot.Get();
    return root && !root->ActiveSelf();
}

void StationEcsComponent::OnPointerClick(engine::PointerEventData& e) {
    if (!AcceptsInput() || !_onClick)
        return;
    InputHandler handler = _onClick; // the handler may clear itself
    handler(StationInputData{e.position});
}

void StationEcsComponent::OnPointerExit(engine::PointerEventData& e) {
    if (!AcceptsInput() || !_onSwipe)
        return;
    // Called through a local copy, as for the click: replacing `_onSwipe` from inside the handler
    // would otherwise destroy the callable while it is still running.
    InputHandler handler = _onSwipe;
    handler(StationInputData{e.position});
}

void StationAnimatorEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VStationAnimator>(this);
}

// Shared by the three display calls, so switching `PlayAnimation` off silences them all but leaves
// the production effect alone.
void StationAnimatorEcsComponent::Trigger(const char* name) {
    if (!PlayAnimation)
        return;
    if (auto* animator = StationAnimator.Get())
        animator->SetTrigger(name);
}

void StationAnimatorEcsComponent::DisplayInteractionFault() {
    Trigger("InteractionFault");
}

void StationAnimatorEcsComponent::DisplayWarning() {
    Trigger("Warning");
}

void StationAnimatorEcsComponent::DisplayInteractionSuccess() {
    Trigger("InteractionSuccess");
}

void StationAnimatorEcsComponent::PlayVfx() {
    if (!HasProductionVfx)
        return;
    if (auto* vfx = ProductionVfx.Get())
        vfx->Play(true);
}

void StationAnimatorEcsComponent::StopVfx() {
    if (!HasProductionVfx)
        return;
    if (auto* vfx = ProductionVfx.Get())
        vfx->Stop(true, engine::StopBehavior::StopEmittingAndClear);
}

void StationVfxEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VStationVFX>(this);
}

void StationVfxEcsComponent::PlayVFX(bool isCraft, float timeLeft) {
    auto* vfx = CraftVfx.Get();
    if (!vfx)
        return;
    // The limit is exclusive: crafting with 1.2 s left plays, while exactly 0.9 s left takes the
    // stop branch.
    if (timeLeft > 0.9f && isCraft)
        vfx->Play(true);
    else
        vfx->Stop(true, engine::StopBehavior::StopEmitting);
}

void StationVfxEcsComponent::TearDown() {
    if (auto* vfx = CraftVfx.Get())
        vfx->Stop(true, engine::StopBehavior::StopEmittingAndClear);
}

} // namespace game
