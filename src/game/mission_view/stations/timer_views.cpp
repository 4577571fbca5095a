/*
 * Drives the rings through two steps: enabling a view blanks it and marks it as unplaced, then
 * later calls position it and set its ratio. The plain rings switch their images on and off, while
 * the expiring ring switches between two groups of objects. Each view registers itself on its
 * entity under its own component type.
 */
#include "game/mission_view/stations/timer_views.hpp"

#include "ecs/entity.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/mission_view/api/visual_components.hpp"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get())
        o->SetActive(active);
}

} // namespace

template <typename TContract>
void PlacedRingView<TContract>::InitPosition(engine::Vector3 position) {
    engine::Transform& t = GetTransform();
    // Only x and y are taken: a ring at depth -2 sent to (3, 4, 9) ends at (3, 4, -2).
    t.SetPosition(engine::Vector3(position.x, position.y, t.Position().z));
    _positionInitialized = true;
}

// The member template is defined in this source file, so both contracts are instantiated here for
// other units to link; a further contract needs its own line.
template class PlacedRingView<ITimeoutEcsComponent>;
template class PlacedRingView<ITimerWithExpireEcsComponent>;

void CountdownRingView::OnEnable() {
    // The list is rebuilt before the ring is emptied, because `SetTimeoutState` can disable only
    // the images already collected.
    _images.clear();
    for (engine::UiImage* image : Owner().GetComponentsInChildren<engine::UiImage>(true))
        _images.emplace_back(image);
    SetIsPositionInitialized(false);
    SetTimeoutState(0);
}

void CountdownRingView::SetTimeoutState(float ratio) {
    if (auto* filled = FilledImage.Get())
        filled->SetFillAmount(ratio);
    for (const auto& image : _images)
        if (auto* i = image.Get())
            i->SetEnabled(ratio > 0);
}

void TimeoutEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VTimeout>(this);
}

void TimerEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VTimer>(this);
}

void TimerWithExpireEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VTimerWithExpire>(this);
}

void TimerWithExpireEcsComponent::OnEnable() {
    SetIsPositionInitialized(false);
    SetActive(NormalGroup, false);
    SetActive(ExpiringGroup, false);
    if (auto* fire = FirePoint.Get())
        fire->Owner().SetActive(false);
}

void TimerWithExpireEcsComponent::SetTimeoutState(float ratio, bool isExpiring) {
    const auto& image = isExpiring ? ExpiringImage : NormalImage;
    const auto& group = isExpiring ? ExpiringGroup : NormalGroup;
    const auto& other = isExpiring ? NormalGroup : ExpiringGroup;
    // With ratio 0.4 while expiring, the expiring image fills to 0.4, the fire point turns on and
    // the normal group is hidden. At 0 the fill keeps its last value, since the group is hidden
    // anyway.
    if (ratio > 0) {
        if (auto* i = image.Get())
            i->SetFillAmount(ratio);
        if (auto* fire = FirePoint.Get())
            fire->Owner().SetActive(ratio <= 0.5f);
    }
    SetActive(group, ratio > 0);
    SetActive(other, false);
}

} // namespace game
