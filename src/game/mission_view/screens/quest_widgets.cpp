/*
 * Shows goals in pooled widgets: a template spawns copies under a parent, UpdateValues writes a
 * quest's state into a copy, and Recycle hands it back. QuestWidget holds the shared handling, and
 * each concrete widget decides how values appear. Most of the state is in ProgressbarQuestWidget,
 * whose animated count may be interrupted by a new report, recycling or disabling.
 */
#include "game/mission_view/screens/quest_widgets.hpp"

#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "runtime/errors.hpp"
#include "toolkit/pool/object_pool_extensions.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <charconv>
#include <cmath>
#include <optional>

namespace game {

// Gives the shortest text that reads back as the same float, independent of locale: 3 gives "3"
// and 2.5 gives "2.5". An exponent appears where it is shorter, so 100000 gives "1e+05".
std::string ShortFloat(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

namespace {

// Only the count is rounded down, so 3.7 of 10 reads "3/10" and a goal never looks reached early.
// A count that is not finite reads as 0, and the clamp keeps the cast in range.
std::string FlooredOf(float count, float max) {
    const double floored = std::floor(static_cast<double>(count));
    const long long whole =
        std::isfinite(floored) ? static_cast<long long>(std::clamp(floored, -1e15, 1e15)) : 0;
    return std::to_string(whole) + "/" + ShortFloat(max);
}

} // namespace

template <typename Self>
void QuestWidget<Self>::SetVisible(bool visible) {
    Owner().SetActive(visible);
}

template <typename Self>
IQuestWidget* QuestWidget<Self>::Spawn(engine::Transform& parent) {
    // The cast to Self lets the pool copy the concrete widget, not just its base.
    Self* copy = toolkit::ObjectPoolExtensions::Spawn(static_cast<Self&>(*this), &parent);
    if (!copy)
        throw runtime::InvalidOperationException("A goal widget template made no widget");
    // A pooled copy may come back at an old position; moving it last keeps widgets in spawn order.
    copy->GetTransform().SetAsLastSibling();
    return copy;
}

template <typename Self>
void QuestWidget<Self>::Recycle() {
    toolkit::ObjectPoolExtensions::Recycle(engine::Ref<engine::Component>(this));
}

template <typename Self>
void QuestWidget<Self>::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* icon = _icon.Get())
        icon->SetSprite(std::move(sprite));
}

// The template bodies live here, so a new widget type needs its own line, or its users fail to
// link.
template class QuestWidget<TimeLimitQuestWidget>;
template class QuestWidget<ProgressbarQuestWidget>;
template class QuestWidget<ProgressQuestWidget>;
template class QuestWidget<ConditionQuestWidget>;
template class QuestWidget<DebugQuestWidget>;

void CustomersVisitCounterWidget::EnableCounter(bool enabled) {
    if (auto* icon = _icon.Get())
        icon->Owner().SetActive(!enabled);
    if (auto* counter = _txtCounter.Get())
        counter->Owner().SetActive(enabled);
}

void CustomersVisitCounterWidget::UpdateCounterValue(int count) {
    if (auto* counter = _txtCounter.Get())
        counter->SetText(std::to_string(count));
}

void TimeLimitQuestWidget::UpdateValues(const IQuest& quest, bool) {
    if (auto* fill = _timerProgress.Get())
        fill->SetFillAmount(quest.Progress());
    auto* timer = _timer.Get();
    if (!timer)
        return;
    // The clock shows whole seconds: its text is made again only when they change, not every frame.
    const float current = static_cast<float>(quest.Current());
    // A negative maximum means no clock, and the text becomes empty. Otherwise 65.9 and 65.2 both
    // cut to 65, so the second leaves the label alone.
    const std::optional<int> whole =
        quest.Max() >= 0 ? std::optional<int>(static_cast<int>(current)) : std::nullopt;
    // _shown makes the first call write the text whatever _shownSeconds holds.
    if (_shown && whole == _shownSeconds)
        return;
    _shown = true;
    _shownSeconds = whole;
    timer->SetText(whole ? TimeExtensions::SecondsToMinutesNoZeroMin(current) : std::string());
}

void ProgressQuestWidget::UpdateValues(const IQuest& quest, bool) {
    if (auto* value = _value.Get())
        value->SetText(ShortFloat(quest.Current()) + "/" + ShortFloat(quest.Max()));
}

void DebugQuestWidget::UpdateValues(const IQuest& quest, bool) {
    if (auto* text = _text.Get())
        text->SetText(quest.Id().ToString() + ": " + ShortFloat(quest.Current()) + "/" +
                      ShortFloat(quest.Max()));
}

void ProgressbarQuestWidget::ShowCount(float count, float max) {
    const std::string text = FlooredOf(count, max);
    if (auto* bar = _barSoft.Get())
        bar->SetText(text);
    if (auto* label = _barText.Get())
        label->SetText(text);
}

const std::string& ProgressbarQuestWidget::Text() const {
    static const std::string none;
    return _barText ? _barText->Text() : none;
}

// The tween's callback uses this widget directly, so killing it guarantees that no later step
// writes here.
void ProgressbarQuestWidget::StopCount() {
    if (_tween.IsActive())
        _tween.Kill();
    _tween = {};
}

// Counts from the last value to the new one, or jumps when not animated. With 3 shown, a report of
// 8 counts 3 to 8; if 10 arrives when the count stands at 5.4, it goes on from 5.4 to 10 without
// jumping back.
void ProgressbarQuestWidget::UpdateValues(const IQuest& quest, bool animate) {
    const float current = quest.Current();
    const float max = quest.Max();
    if (auto* bar = _barSoft.Get())
        bar->SetValue(quest.Progress(), animate);
    if (!animate) {
        StopCount();
        ShowCount(current, max);
        _prev = current;
        return;
    }
    float start = _prev;
    if (_tween.IsActive() && _tween.IsPlaying()) {
        // Another goal's report (a time limit reports every frame) must not restart a count that is
        // already heading for this value.
        if (current == _animEnd) {
            _prev = current;
            return;
        }
        start = _currentAnimValue;
        StopCount();
    }
    // Holds the target, not the number on display, so the next report after a finished count
    // starts from the right value.
    _prev = current;
    if (start == current) {
        ShowCount(current, max);
        return;
    }
    _animEnd = current;
    // Set before the first step, so a report arriving before it still finds a valid start.
    _currentAnimValue = start;
    engine::TweenHandle tween =
        ui::UiTweens::Of(GetWorld()).Value(start, current, CountTime, [this, max](float count) {
            _currentAnimValue = count;
            ShowCount(count, max);
        });
    // Unscaled time lets the count run on while the game's time scale is zero.
    tween.SetUnscaledTime().SetTarget(*this);
    _tween = tween;
}

void ProgressbarQuestWidget::Recycle() {
    // Stopped before the pool takes the widget, so an old count cannot write over its next goal.
    StopCount();
    QuestWidget::Recycle();
}

// A count cut off here leaves its text midway; the next report of the same value finds _prev equal
// to it and writes the final number directly.
void ProgressbarQuestWidget::OnDisable() {
    StopCount();
}

} // namespace game
