/*
 * Turns a remaining time into a pot's picture. `SetTimer` derives two dryness values: one looks
 * ahead and fires the warning, the other swaps the sprite and starts the cross-fade. The fade is
 * measured in the same remaining time, not by a clock, so it moves only as callers pass a new
 * `current`.
 */
#include "game/mission_view/plants/plants_view.hpp"

#include "ecs/entity.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission_view/api/visual_components.hpp"

namespace game {

namespace {

// Overwrites the whole colour, so a tint set on the sprite is lost.
void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite)
        sprite->color = engine::Color{1, 1, 1, alpha};
}

void Show(engine::SpriteRenderer* sprite, bool show) {
    if (sprite)
        sprite->Owner().SetActive(show);
}

} // namespace

void PlantsEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VPlants>(this);
}

void PlantsEcsComponent::Awake() {
    if (!StateMachine)
        StateMachine = Owner().GetComponentInChildren<engine::Animator>(true);
}

PlantsStatus PlantsEcsComponent::CalcPlantStatus(float dry) {
    // Values above 1 do occur: with 1 second left of 20 the look-ahead gives 1.05, still `Dead`.
    if (dry >= 1)
        return PlantsStatus::Dead;
    if (dry < DRY_LEVEL_1_PERCENT)
        return PlantsStatus::Blooming;
    return PlantsStatus::Withering;
}

engine::Transform* PlantsEcsComponent::WateringPlayerPosition() const {
    return WateringPosition.Get();
}

SpritePtr PlantsEcsComponent::Flower(PlantsStatus status) const {
    auto it = _flowers.find(status);
    return it == _flowers.end() ? nullptr : it->second;
}

void PlantsEcsComponent::SetTimer(float current, float max) {
    // `max` is a divisor and must not be zero. With 14 of 20 seconds left, dryness is 0.3
    // (blooming) while the look-ahead gives 1 - 12/20 = 0.4 (withering), so the warning fires.
    const PlantsStatus predicted = CalcPlantStatus(1 - (current - WARNING_ANIMATION_DURATION) / max);
    const PlantsStatus dry = CalcPlantStatus(1 - current / max);

    if (predicted != _previousPredicted) {
        // `_status` still holds the previous call's value here, because it is updated further
        // down.
        if (predicted == PlantsStatus::Withering && _status == PlantsStatus::Blooming)
            if (auto* machine = StateMachine.Get())
                machine->SetTrigger("Warning");
        _previousPredicted = predicted;
    }

    if (dry != _status) {
        if (dry == PlantsStatus::Withering) {
            _fadeStatus = PlantsStatus::Blooming;
            if (auto* clone = CloneSprite.Get()) {
                clone->sprite = Flower(PlantsStatus::Blooming);
                Show(clone, true);
            }
            _fadeStart = current;
        }
        _status = dry;
        if (auto* plant = PlantSprite.Get())
            if (SpritePtr flower = Flower(dry))
                plant->sprite = std::move(flower);
    }

    if (_fadeStatus != PlantsStatus::None) {
        // A fade begun at 12 is half done at 11 and ends at 10. Watering raises `current` above
        // the start, which makes `t` negative and ends the fade too.
        const float t = (_fadeStart - current) / FADE_STATUS_DURATION;
        SetAlpha(PlantSprite.Get(), t);
        SetAlpha(CloneSprite.Get(), 1 - t);
        if (t >= 1 || t < 0)
            EndFade();
    }
}

void PlantsEcsComponent::EndFade() {
    _fadeStatus = PlantsStatus::None;
    Show(CloneSprite.Get(), false);
    SetAlpha(PlantSprite.Get(), 1);
}

// Only stores the pictures; the plant's sprite changes with the next change of status.
void PlantsEcsComponent::SetFlowers(const std::map<PlantsStatus, SpritePtr>& flowers) {
    _flowers = flowers;
}

void PlantsEcsComponent::CleanUp() {
    _fadeStatus = PlantsStatus::None;
    if (PlantSprite) {
        Show(CloneSprite.Get(), false);
        SetAlpha(PlantSprite.Get(), 1);
    }
    // A later prediction of withering then counts as a change again.
    _previousPredicted = PlantsStatus::Blooming;
}

} // namespace game
