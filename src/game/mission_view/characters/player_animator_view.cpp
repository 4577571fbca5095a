/*
 * Translates the florist's pose calls into state machine parameters, root mirroring and particle
 * effects. The crafting and cutting setters also store their flag and stop their effect when it is
 * no longer wanted; PlayProductionVfx later reads those flags to choose, place and start one, so
 * the setters have to be called first. Speed puffs run separately, paced by a countdown that
 * Update lowers each frame and a successful spawn resets.
 */
#include "game/mission_view/characters/player_animator_view.hpp"

#include "ecs/entity.hpp"
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/characters/animator_reset.hpp"
#include "toolkit/pool/object_pool_extensions.hpp"

#include <algorithm>

namespace game {

namespace {

// The pose setters are called every frame, so Stop is issued only to an effect that is actually
// running.
void StopIfPlaying(engine::ParticleSystem* vfx) {
    if (vfx && vfx->IsPlaying())
        vfx->Stop();
}

} // namespace

void PlayerAnimatorEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VPlayerAnimator>(this);
}

void PlayerAnimatorEcsComponent::Awake() {
    if (!StateMachine)
        StateMachine = Owner().GetComponentInChildren<engine::Animator>(true);
}

void PlayerAnimatorEcsComponent::Update() {
    // The countdown may fall far below zero while no puff is due; only its sign matters, and the
    // next spawn sets it afresh.
    _countdown -= GetWorld().GetTime().deltaTime;
}

engine::Animator* PlayerAnimatorEcsComponent::Machine() const {
    return StateMachine.Get();
}

void PlayerAnimatorEcsComponent::SetIsWalking(bool value) {
    if (auto* m = Machine())
        m->SetBool("isWalking", value);
}

bool PlayerAnimatorEcsComponent::IsWalking() const {
    auto* m = Machine();
    return m && m->GetBool("isWalking");
}

void PlayerAnimatorEcsComponent::SetIsLeftHandUp(bool value) {
    if (auto* m = Machine())
        m->SetBool("isLeftHandUp", value);
}

void PlayerAnimatorEcsComponent::SetIsRightHandUp(bool value) {
    if (auto* m = Machine())
        m->SetBool("isRightHandUp", value);
}

void PlayerAnimatorEcsComponent::SetIsGoingDown(bool value) {
    if (auto* m = Machine())
        m->SetFloat("isGoingDown", value ? -1.f : 1.f);
}

void PlayerAnimatorEcsComponent::SetIsLookingRight(bool value) {
    if (auto* root = Root.Get())
        root->SetLocalScale(value ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
}

void PlayerAnimatorEcsComponent::SetIsWateringFlowers(bool value) {
    if (auto* m = Machine())
        m->SetBool("watering_flowers", value);
}

// The flag is stored even without a state machine, because PlayProductionVfx depends on it.
void PlayerAnimatorEcsComponent::SetIsCrafting(bool value, float timeLeft) {
    _isCrafting = value;
    if (auto* m = Machine())
        m->SetBool("tie_ribbon", value);
    // Stopping tests for less than the minimum and starting for more than it, so at exactly 0.99
    // seconds a running effect goes on but a new one does not start.
    if (timeLeft < CraftingVfxMinTime || !value)
        StopIfPlaying(CraftingVfx.Get());
}

void PlayerAnimatorEcsComponent::SetIsCuttingFlowers(bool value, float timeLeft) {
    _isCuttingFlowers = value;
    if (auto* m = Machine())
        m->SetBool("cutting_flowers", value);
    // The cutting effect has a lower limit than the crafting one: with 0.5 seconds left it keeps
    // running, while the crafting effect would already be stopped.
    if (timeLeft < CuttingVfxMinTime || !value)
        StopIfPlaying(CuttingVfx.Get());
}

// The enum's numeric value goes straight into the state machine, so renumbering HoldHandType
// changes which pose is shown. The same holds for the right hand.
void PlayerAnimatorEcsComponent::SetLeftHoldHandType(HoldHandType type) {
    if (auto* m = Machine())
        m->SetFloat("HoldTypeLeft", static_cast<float>(type));
}

void PlayerAnimatorEcsComponent::SetRightHoldHandType(HoldHandType type) {
    if (auto* m = Machine())
        m->SetFloat("HoldTypeRight", static_cast<float>(type));
}

// Fires whatever the argument is, and leaves the crafting effect alone; SetIsHappy does likewise.
void PlayerAnimatorEcsComponent::SetIsSad(bool) {
    if (auto* m = Machine())
        m->SetTrigger("isSad");
    StopIfPlaying(CuttingVfx.Get());
}

void PlayerAnimatorEcsComponent::SetIsHappy(bool) {
    if (auto* m = Machine())
        m->SetTrigger("isHappy");
    StopIfPlaying(CuttingVfx.Get());
}

void PlayerAnimatorEcsComponent::ResetAnimator(bool immediate) {
    auto* m = Machine();
    if (!m)
        return;
    ResetAnimatorTo(*m, IdleState);
    // An immediate reset also removes the particles already in the air; otherwise emission ends
    // and they live out their time.
    const auto how =
        immediate ? engine::StopBehavior::StopEmittingAndClear : engine::StopBehavior::StopEmitting;
    for (auto* vfx : {CuttingVfx.Get(), CraftingVfx.Get()})
        if (vfx)
            vfx->Stop(true, how);
}

void PlayerAnimatorEcsComponent::PlayProductionVfx(std::optional<engine::Vector2> stationPos,
                                                   float timeLeft) {
    // With 0.5 seconds left, crafting gets no effect because 0.5 is below 0.99, while cutting does
    // because it is above 0.4. When neither applies the pointer stays null and nothing is moved or
    // started.
    engine::ParticleSystem* vfx = nullptr;
    if (timeLeft > CraftingVfxMinTime && _isCrafting)
        vfx = CraftingVfx.Get();
    else if (timeLeft > CuttingVfxMinTime && _isCuttingFlowers)
        vfx = CuttingVfx.Get();
    engine::Transform* root = VfxRoot.Get();
    if (!vfx || !root)
        return;
    const engine::Vector3 r = root->Position();
    // With the root at (0, 100) and the station at (200, 300), the station's height is capped at
    // 100 and the effect lands at (100, 100); a station at (200, 0) gives (100, 50). Depth is the
    // root's.
    if (stationPos)
        vfx->GetTransform().SetPosition(
            {(r.x + stationPos->x) / 2, (r.y + std::min(r.y, stationPos->y)) / 2, r.z});
    else
        vfx->GetTransform().SetPosition(r);
    // The position is refreshed on every call, but Play is issued only when the effect is idle, so
    // a running one is not started again each frame.
    if (!vfx->IsPlaying())
        vfx->Play();
}

void PlayerAnimatorEcsComponent::SpawnVfxOnMove(int playerSortingOrder) {
    if (IsWalking())
        SpawnPuff(playerSortingOrder);
}

void PlayerAnimatorEcsComponent::SpawnPuff(int order) {
    engine::ParticleRenderer* model = SpeedVfxTemplate.Get();
    // Without a template or a bound pool there is nothing to spawn, and the countdown is left
    // untouched.
    if (_countdown > 0 || !model || !toolkit::ObjectPool::IsBound())
        return;
    engine::Transform* parent = Root.Get();
    auto* puff = toolkit::ObjectPoolExtensions::Spawn(*model, parent, {});
    if (!puff)
        return;
    puff->Owner().SetActive(true);
    // Drawn one step behind the florist: order 30 gives 29, order 10 gives 9.
    if (auto* system = puff->System())
        system->sortingOrder = order - 1;
    // The return to the pool is delayed. At one puff per 0.05 seconds and 0.75 seconds of life,
    // about 15 are alive at once, which matters when either constant is changed.
    toolkit::ObjectPoolExtensions::Recycle(engine::Ref<engine::Component>(puff), PuffLifetime);
    // Set only after a successful spawn, so a failed attempt is retried on the next call.
    _countdown = SpawnInterval;
}

void PlayerAnimatorEcsComponent::SetSortingOrder(int playerSortingOrder) {
    // Kept apart from the state machine so that SortingOrder can answer even when there is none.
    _sortingOrder = playerSortingOrder;
    if (auto* m = Machine())
        m->SetSortingOrder(playerSortingOrder);
}

int PlayerAnimatorEcsComponent::SortingOrder() const {
    return _sortingOrder;
}

} // namespace game
