/*
 * Writes the hub's state onto scene widgets and carries button clicks back out. State goes down
 * through the setters, which resolve a scene reference at the moment of use and skip a widget that
 * is missing. Clicks go up through connections made once in `Awake`; the action slots are read
 * only when a click comes, so they can be filled, swapped or cleared at any time after that. The
 * main view also animates the hint hand: `SetClueAnimationState` starts the fade and sets the
 * speed that `Update` reads on later frames.
 */
#include "game/location/screens/hub_views.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/shell/api/badge_widget.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <cmath>

namespace game {

namespace {

void Activate(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get())
        o->SetActive(active);
}

template <typename T>
void ActivateOwner(const engine::Ref<T>& component, bool active) {
    if (auto* c = component.Get())
        c->Owner().SetActive(active);
}

/// Runs the action held in `slot` when one is set (a copy, so the action may clear the slot).
runtime::Connection Forward(const engine::Ref<engine::Button>& button, std::function<void()>& slot) {
    // A missing button gives an empty connection, so the view still wakes and that action is
    // simply never triggered.
    auto* b = button.Get();
    if (!b)
        return {};
    // The slot is captured by reference, which is what lets an action set after `Awake` be found.
    // The slot must therefore outlive the connection; here both are members of the same view.
    return b->onClick.Subscribe([&slot] {
        if (auto action = slot)
            action();
    });
}

constexpr float HandFadeSeconds = 0.2f;
constexpr float HandBobPixels = 14;

} // namespace

// ---- main part ----------------------------------------------------------------------------------------

void LocationMainView::Awake() {
    ui::UIView::Awake();
    _clicks.push_back(Forward(_btPlay, PlayClick));
    _clicks.push_back(Forward(_btUpgrade, UpgradeButtonClick));
    _clicks.push_back(Forward(_btChangeLocation, ChangeLocationClick));
    _clicks.push_back(Forward(_btDelivery, DeliveryClick));
    // The hand starts invisible and still, whatever alpha the scene gave it, until the first
    // `SetClueAnimationState(true)`.
    if (auto* hand = _hintHand.Get())
        hand->SetAlpha(0);
    _handTimeScale = 0;
}

void LocationMainView::SetMissionIndex(int index) {
    // Widened before adding, so the largest int cannot overflow. Index 0 shows "1".
    if (auto* label = _txtMissionIndex.Get())
        label->SetText(std::to_string(static_cast<long long>(index) + 1));
}

void LocationMainView::SetPlayIcon(bool isDifficultMission) {
    Activate(_playDifficult, isDifficultMission);
    Activate(_playNormal, !isDifficultMission);
}

void LocationMainView::SetUpgradeButtonVisible(bool visible) {
    ActivateOwner(_btUpgrade, visible);
}

void LocationMainView::SetChangeLocationVisible(bool visible) {
    ActivateOwner(_btChangeLocation, visible);
}

void LocationMainView::SetPlayVisible(bool visible) {
    ActivateOwner(_btPlay, visible);
}

void LocationMainView::SetDeliveryItemVisible(bool visible) {
    Activate(_deliveryItem, visible);
}

void LocationMainView::SetDeliveryTimerText(const std::string& text) {
    if (auto* label = _txtDeliveryTimer.Get())
        label->SetText(text);
}

IBadgeWidget* LocationMainView::Badge() const {
    // Null both when no badge is set and when the component is not an `IBadgeWidget`, so callers
    // must check the result.
    return dynamic_cast<IBadgeWidget*>(_badge.Get());
}

float LocationMainView::HintAlpha() const {
    const auto* hand = _hintHand.Get();
    return hand ? hand->Alpha() : 0;
}

void LocationMainView::SetClueAnimationState(bool isPlaying) {
    const float target = isPlaying ? 1.0f : 0.0f;
    // Set before the early return below, so the motion starts or stops even when the alpha already
    // matches and no fade is needed.
    _handTimeScale = target;
    auto* hand = _hintHand.Get();
    if (!hand || hand->Alpha() == target)
        return;
    // Two fades must not write the alpha together. The new one starts from the current value:
    // interrupted at 0.4 while fading in, the hand goes from 0.4 to 0.
    _handFade.Kill();
    // The tween holds only a weak reference, because the hand may be destroyed before the fade
    // ends.
    engine::Ref<engine::CanvasGroup> weak(*hand);
    _handFade = ui::UiTweens::Of(GetWorld()).Value(hand->Alpha(), target, HandFadeSeconds, [weak](float a) {
        if (auto* h = weak.Get())
            h->SetAlpha(a);
    });
    // Like the motion in `Update`, the fade runs on real time, so the hint also works while game
    // time is stopped.
    _handFade.SetUnscaledTime();
}

void LocationMainView::Update() {
    auto* hand = _hintHand.Get();
    if (!hand || _handTimeScale <= 0)
        return;
    // The hand taps: a small up and down loop while it plays; frozen where it is otherwise.
    _handPhase += static_cast<float>(GetWorld().GetTime().unscaledDeltaTime) * _handTimeScale;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&hand->Owner().GetTransform())) {
        // The rest position is taken once and each offset is computed from it, so the loop cannot
        // drift. Resetting the phase drops the step added above, and the first move starts exactly
        // at rest.
        if (!_handBase) {
            _handBase = rect->AnchoredPosition();
            _handPhase = 0;
        }
        auto p = *_handBase;
        // The absolute sine repeats every pi/3, about 1.05 s. At phase 0 the offset is 0, at about
        // 0.52 it is the full 14 pixels, and at about 1.05 it is 0 again.
        p.y -= std::fabs(std::sin(_handPhase * 3.0f)) * HandBobPixels;
        rect->SetAnchoredPosition(p);
    }
}

// ---- currency panel -----------------------------------------------------------------------------------

void CurrencyPanelView::Awake() {
    ui::UIView::Awake();
    _settings = Forward(_btSettings, SettingsClick);
}

void CurrencyPanelView::SetSettingsButtonVisible(bool visible) {
    ActivateOwner(_btSettings, visible);
}

void CurrencyPanelView::SetMoneyVisible(bool visible) {
    ActivateOwner(_hardCurrency, visible);
    ActivateOwner(_softCurrency, visible);
    ActivateOwner(_lives, visible);
}

// ---- gift panel ---------------------------------------------------------------------------------------

void PrizeWidget::Awake() {
    if (auto* button = _btHint.Get())
        _click = button->Click.Subscribe([this] {
            if (auto action = Click)
                action();
        });
}

void GiftPanelView::SetProgress(float value) {
    if (auto* bar = _progress.Get())
        bar->SetValue(value, ui::AnimDirection::Forward);
    for (const auto& prize : _prizes) {
        auto* p = prize.Get();
        if (!p)
            continue;
        const int index = p->Index();
        // `OnClickGift` is looked up at click time, while the index is fixed at binding. Until the
        // first `SetProgress` a prize has no action and its click does nothing.
        p->Click = [this, index] {
            if (auto action = OnClickGift)
                action(index);
        };
    }
}

void GiftPanelView::SetPassedCount(int passedCount) {
    // Compared as signed ints on purpose: a count of 0 gives -1 and hides all marks, whereas an
    // unsigned comparison would turn -1 into a huge number and show them.
    for (std::size_t i = 0; i < _checkMarks.size(); ++i)
        Activate(_checkMarks[i], static_cast<int>(i) <= passedCount - 1);
}

void GiftPanelView::SetAllVisible(bool visible) {
    Activate(_root, visible);
}

} // namespace game
