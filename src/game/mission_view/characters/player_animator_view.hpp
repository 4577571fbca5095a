// The florist's body. Poses are parameters of its animation state machine; the root node is mirrored
// to face right; the production effects are placed between the florist and the station; speed puffs
// are pooled copies of a template. Every call is cheap; a missing state machine or effect is skipped.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

namespace engine {
class Animator;
class ParticleRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class PlayerAnimatorEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission>,
                                         public IPlayerAnimatorEcsComponent {
public:
    static constexpr float CraftingVfxMinTime = 0.99f;
    static constexpr float CuttingVfxMinTime = 0.4f;
    static constexpr float SpawnInterval = 0.05f;
    static constexpr float PuffLifetime = 0.75f;
    static constexpr const char* IdleState = "Idle";

    /// Found on the object or below it when not set.
    engine::Ref<engine::Animator> StateMachine;
    engine::Ref<engine::Transform> Root;
    engine::Ref<engine::ParticleSystem> CraftingVfx;
    engine::Ref<engine::ParticleSystem> CuttingVfx;
    engine::Ref<engine::Transform> VfxRoot;
    engine::Ref<engine::ParticleRenderer> SpeedVfxTemplate;

    /// Adds `VPlayerAnimator`.
    void AddToEntity(ecs::Entity& entity) override;

    void SetIsWalking(bool value) override;
    bool IsWalking() const;
    void SetIsLeftHandUp(bool value) override;
    void SetIsRightHandUp(bool value) override;
    /// "isGoingDown" becomes -1 going down, 1 otherwise.
    void SetIsGoingDown(bool value) override;
    /// Mirrors the root node: scale (-1, 1, 1) facing right, (1, 1, 1) otherwise.
    void SetIsLookingRight(bool value) override;
    void SetIsWateringFlowers(bool value) override;
    /// Ribbon tying; the crafting effect stops when it is off or too little time is left for it.
    void SetIsCrafting(bool value, float timeLeft) override;
    /// The cutting effect stops when it is off or too little time is left for it.
    void SetIsCuttingFlowers(bool value, float timeLeft) override;
    void SetLeftHoldHandType(HoldHandType type) override;
    void SetRightHoldHandType(HoldHandType type) override;
    /// Sad and happy fire their triggers and stop the cutting effect.
    void SetIsSad(bool value) override;
    void SetIsHappy(bool value) override;
    /// Every boolean off, every trigger reset, the idle pose played; both effects stopped (and cleared
    /// when `immediate`).
    void ResetAnimator(bool immediate) override;
    /// Starts the effect of the running work when enough time is left for it: ribbon tying before
    /// cutting. Placed halfway to the station (and no higher than the florist), or at the effect root.
    void PlayProductionVfx(std::optional<engine::Vector2> stationPos, float timeLeft) override;
    /// One puff at most every `SpawnInterval` while walking; each goes back to the pool after
    /// `PuffLifetime`.
    void SpawnVfxOnMove(int playerSortingOrder) override;
    void SetSortingOrder(int playerSortingOrder) override;
    int SortingOrder() const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Animator* Machine() const;
    void SpawnPuff(int order);

    float _countdown = 0;
    bool _isCrafting = false;
    bool _isCuttingFlowers = false;
    int _sortingOrder = 0;
};

} // namespace game
