/*
 * Shows an amount as text and can count it up frame by frame. SetValueAnimated stores a CountUp,
 * Update advances it, and CompleteCountUp jumps to its end value. A new main text, a new count-up
 * or disabling the widget ends a running one first, so the label is not left at an in-between
 * amount.
 */
#include "game/location/api/currency_panel_widget.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/shell/api/scientific_notation.hpp"

#include <cmath>

namespace game {

namespace {
constexpr float CountUpDelay = 0.4f;

// Stays low for most of the run: t = 0.5 gives 2^-5, about 0.03, and t = 1 gives exactly 1.
float ExpoIn(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
} // namespace

void CurrencyPanelWidget::SetMainValue(const std::string& text) {
    CompleteCountUp();
    if (auto* label = _txtMain.Get())
        label->SetText(text);
}

void CurrencyPanelWidget::SetAdditionalValue(const std::string& text) {
    if (auto* label = _txtAdditional.Get())
        label->SetText(text);
}

void CurrencyPanelWidget::SetExtraIconVisible(bool visible) {
    if (auto* icon = _extraIcon.Get())
        icon->SetActive(visible);
}

void CurrencyPanelWidget::SetValueAnimated(double endValue, std::optional<float> duration) {
    CompleteCountUp();
    // Elapsed time starts at -0.4, so Update leaves the label alone until the delay has passed.
    _countUp = CountUp{static_cast<float>(_startValue), static_cast<float>(endValue),
                       duration.value_or(_animDuration), -CountUpDelay};
}

engine::RectTransform* CurrencyPanelWidget::VfxGravityPoint() const {
    return _vfxGravityPoint.Get();
}

void CurrencyPanelWidget::Awake() {
    for (const auto& button : _shopButtons)
        if (auto* b = button.Get())
            _clicks.push_back(b->onClick.Subscribe([this] {
                // Runs a copy, so the action may clear or replace Click while it is running.
                if (auto action = Click)
                    action();
            }));
}

void CurrencyPanelWidget::OnDisable() {
    CompleteCountUp();
}

void CurrencyPanelWidget::Update() {
    if (!_countUp)
        return;
    CountUp& c = *_countUp;
    c.elapsed += GetWorld().GetTime().unscaledDeltaTime;
    if (c.elapsed < 0)
        return;
    // Also keeps a zero duration from reaching the division below.
    if (c.duration <= 0 || c.elapsed >= c.duration) {
        CompleteCountUp();
        return;
    }
    ShowCounted(c.from + (c.to - c.from) * ExpoIn(c.elapsed / c.duration));
}

void CurrencyPanelWidget::CompleteCountUp() {
    if (!_countUp)
        return;
    const float end = _countUp->to;
    _countUp.reset();
    ShowCounted(end);
}

void CurrencyPanelWidget::ShowCounted(float value) {
    // Remembered so that the next count-up continues from the amount last counted.
    _startValue = value;
    if (auto* label = _txtMain.Get())
        label->SetText(ScientificNotation::ToShortString(value));
}

} // namespace game
