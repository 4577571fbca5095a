// A pot's plants. They bloom while the pot is fresh, wither once a third of its time has run and die
// when it runs out; the turn to withering cross-fades from the blooming picture over two seconds, and
// the pot shakes a warning two seconds before it. The pictures come from the upgrade skins.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

#include <map>

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class PlantsEcsComponent final : public EcsViewBehaviour<LocationAndMissionScope>,
                                 public IPlantsEcsComponent {
public:
    static constexpr float DRY_LEVEL_1_PERCENT = 0.35f;
    static constexpr float WARNING_ANIMATION_DURATION = 2.0f;
    static constexpr float FADE_STATUS_DURATION = 2.0f;

    engine::Ref<engine::SpriteRenderer> PlantSprite;
    /// Shown over the plant during a cross-fade.
    engine::Ref<engine::SpriteRenderer> CloneSprite;
    /// The station's state machine (trigger "Warning"); found on the object or below it when not set.
    engine::Ref<engine::Animator> StateMachine;
    engine::Ref<engine::Transform> WateringPosition;

    /// Adds `VPlants`.
    void AddToEntity(ecs::Entity& entity) override;

    /// `Dead` from 1 up, `Blooming` under `DRY_LEVEL_1_PERCENT`, `Withering` between.
    static PlantsStatus CalcPlantStatus(float dry);

    engine::Transform* WateringPlayerPosition() const override;
    /// Shows the pot with `current` of `max` seconds left; see the class comment. A fade that ends
    /// (done, or undone by watering) leaves the plant fully opaque and the clone hidden.
    void SetTimer(float current, float max) override;
    void SetFlowers(const std::map<PlantsStatus, SpritePtr>& flowers) override;
    /// Ends any fade: clone hidden, plant opaque white.
    void CleanUp() override;

    PlantsStatus Status() const { return _status; }
    bool IsFading() const { return _fadeStatus != PlantsStatus::None; }

protected:
    void Awake() override;

private:
    SpritePtr Flower(PlantsStatus status) const;
    void EndFade();

    std::map<PlantsStatus, SpritePtr> _flowers;
    PlantsStatus _status = PlantsStatus::Blooming;
    PlantsStatus _previousPredicted = PlantsStatus::Blooming;
    PlantsStatus _fadeStatus = PlantsStatus::None;
    float _fadeStart = 0;
};

} // namespace game
