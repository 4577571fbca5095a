/*
 * Switches the looks of the mission's decorations: the watering can, the cat, and skins that
 * change with an upgrade. The views publish themselves on the visual entity and are then driven by
 * calls from outside. Most switches show or hide scene objects, and unset references are generally
 * skipped, so a scene may leave parts out. The cat alone carries state between calls, namely the
 * timeline it is playing, and the prop skin is strict: a level without an entry is an error.
 */
#include "game/mission_view/plants/decoration_views.hpp"

#include "ecs/entity.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/timeline.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "foundation/random/global_random.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "runtime/errors.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

#include <string>

namespace game {

namespace {

void ShowObject(engine::Transform* node, bool show) {
    if (node)
        node->Owner().SetActive(show);
}

} // namespace

void WateringCanEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VWateringCan>(this);
}

void WateringCanEcsComponent::SetIndicatorState(bool isOn) {
    if (auto* indicator = Indicator.Get())
        indicator->Owner().SetActive(isOn);
}

// Shows one can and hides the other, so it also brings a can back after `Hide`.
void WateringCanEcsComponent::SetBlockedByBooster(bool isBlocked) {
    ShowObject(GoldenCan.Get(), isBlocked);
    ShowObject(NormalCan.Get(), !isBlocked);
}

void WateringCanEcsComponent::Hide() {
    ShowObject(GoldenCan.Get(), false);
    ShowObject(NormalCan.Get(), false);
}

void CatEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VCatEcsComponent>(this);
}

// Showing restarts the cat from a clean state with a randomly picked timeline; hiding resets it
// first and then hides it.
void CatEcsComponent::SetAnimation(bool isEnabled) {
    if (!isEnabled) {
        Reset();
        ShowObject(Cat.Get(), false);
        return;
    }
    ShowObject(Cat.Get(), true);
    // Has to come before `Play`, since `Reset` stops every timeline in the list, the picked one
    // included.
    Reset();
    if (Timelines.empty())
        return;
    // Relies on `Range` leaving out its upper bound: with three timelines the pick must be 0, 1 or
    // 2. The empty list has already returned, leaving the cat shown but with no timeline playing.
    const int pick = foundation::GlobalRandom::Default().Range(0, static_cast<int>(Timelines.size()));
    // Remembered so that pausing and resuming reach the picked timeline.
    _current = Timelines[static_cast<std::size_t>(pick)];
    if (auto* timeline = _current.Get())
        timeline->Play();
}

void CatEcsComponent::SetVisibility(bool value) {
    ShowObject(Cat.Get(), value);
}

void CatEcsComponent::PauseAnimation() {
    if (auto* timeline = _current.Get())
        timeline->Pause();
}

void CatEcsComponent::ResumeAnimation() {
    if (auto* timeline = _current.Get())
        timeline->Resume();
}

void CatEcsComponent::OnDisable() {
    Reset();
}

void CatEcsComponent::Reset() {
    engine::Animator* machine = StateMachine.Get();
    // Falls back to an animator found under the cat. The result is not stored, so the search is
    // repeated on each reset while `StateMachine` is unset.
    if (!machine && Cat)
        machine = Cat->Owner().GetComponentInChildren<engine::Animator>(true);
    if (machine) {
        machine->Rebind();
        if (machine->Controller()) // a cat that never woke has no states to go back to
            machine->SetTrigger("Reset");
    }
    for (const auto& timeline : Timelines)
        if (auto* t = timeline.Get())
            t->Stop();
}

void SkinEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VSkin>(this);
}

void SkinEcsComponent::SetSkin(SpritePtr sprite) {
    if (auto* renderer = Sprite.Get())
        renderer->sprite = std::move(sprite);
}

// Switches the object that carries the sprite, which need not be the one this view sits on.
void SkinEcsComponent::SetActive(bool active) {
    if (auto* renderer = Sprite.Get())
        renderer->Owner().SetActive(active);
}

void PropSkinEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VPropSkin>(this);
}

void PropSkinEcsComponent::SetUpgradeLvl(int lvl) {
    const SkinLvl* entry = nullptr;
    for (const SkinLvl& skin : Skins)
        if (skin.Lvl == lvl) {
            entry = &skin;
            break;
        }
    if (!entry)
        throw runtime::InvalidOperationException("No upgrade preset assigned to prop skin with lvl#" +
                                                 std::to_string(lvl) + " for " +
                                                 toolkit::SceneObjectExtensions::GetFullPath(this));
    // Without a sprite the view's own object is shown or hidden instead.
    engine::SceneObject& prop = Sprite ? Sprite->Owner() : Owner();
    // Set for both outcomes, so a prop hidden at one level comes back at the next visible one.
    prop.SetActive(!entry->IsHidden);
    // A hidden level needs no skin, so it leaves before the skin is checked.
    if (entry->IsHidden)
        return;
    if (!entry->Skin)
        throw runtime::InvalidOperationException("No skin variant assigned for lvl#" + std::to_string(lvl));
    if (auto* renderer = Sprite.Get())
        renderer->sprite = entry->Skin;
}

} // namespace game
