/*
 * Two views that systems drive through their entity components. The lamp stores a requested state
 * and applies it from its own Update, while the plan marks change at once in SetNumber, which
 * relies on the split flag set earlier through SetPlanGroupSplit.
 */
#include "game/mission_view/stations/station_marks.hpp"

#include "ecs/entity.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/mission_view/api/visual_components.hpp"

namespace game {

namespace {

void ShowMark(const engine::Ref<engine::SceneObject>& mark, bool shown) {
    if (auto* o = mark.Get())
        o->SetActive(shown);
}

} // namespace

void FitoLampEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VProductionIndicator>(this);
}

void FitoLampEcsComponent::SetIndicatorViews(const std::map<ProductionIndicatorStatus, SpritePtr>& views) {
    _views = views;
}

void FitoLampEcsComponent::SetIndicatorState(bool isOn) {
    if (_framesLeft > 0)
        return;
    _framesLeft = 2;
    _pendingOn = isOn;
}

void FitoLampEcsComponent::Update() {
    // After a request the counter is 2: the first Update lowers it to 1 and returns, the second
    // reaches 0 and shows the state.
    if (_framesLeft <= 0 || --_framesLeft > 0)
        return;
    Show(_pendingOn);
}

void FitoLampEcsComponent::Show(bool isOn) {
    auto* lamp = LampSprite.Get();
    if (!lamp)
        return;
    const auto status = isOn ? ProductionIndicatorStatus::On : ProductionIndicatorStatus::Off;
    auto it = _views.find(status);
    // A lamp with a renderer must have been given sprites for both states before its first change
    // shows.
    if (it == _views.end())
        throw runtime::KeyNotFoundException("The lamp has no sprite for its state " +
                                            std::to_string(static_cast<int>(status)));
    lamp->sprite = it->second;
    ShowMark(Glow, isOn);
}

void SetPlanGroupSplit(const VPlayerPlan& plan, bool isGroupSplit) {
    if (PlayerPlanEcsComponent* view = plan.GetValue())
        view->SetGroupSplit(isGroupSplit);
}

void PlayerPlanEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VPlayerPlan>(this);
}

void PlayerPlanEcsComponent::OnEnable() {
    ShowMark(FirstCheck, false);
    ShowMark(SecondCheck, false);
    ShowMark(TakeProductionCheck, false);
}

void PlayerPlanEcsComponent::SetNumber(int n, bool haveProducedItems) {
    if (!TakeProductionCheck || _groupSplitted) {
        ShowMark(TakeProductionCheck, false);
        ShowMark(FirstCheck, n > 0);
        ShowMark(SecondCheck, n > 1);
        return;
    }
    // With a product waiting, one queued interaction lights only the take mark, and two light it
    // and the first check; a third changes nothing.
    ShowMark(TakeProductionCheck, haveProducedItems && n > 0);
    if (haveProducedItems) {
        ShowMark(FirstCheck, n > 1);
        ShowMark(SecondCheck, false);
    } else {
        ShowMark(FirstCheck, n > 0);
        ShowMark(SecondCheck, n > 1);
    }
}

} // namespace game
