/*
 * Fills the configuration record from a document, hands out button presets and swaps the tween
 * running in an animation slot. The presets returned are pointers into the `UIAnimations` object,
 * so they are valid only while it lives.
 */
#include "ui/views/ui_globals.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/serializer.hpp"

#include <string>

namespace ui {

UIGlobals* UIGlobals::S = nullptr;

void UIGlobals::ReadFrom(const runtime::json::Value& document) {
    runtime::json::JsonSerializer().Populate(document, *this);
}

const IUIAnimationPreset* UIAnimations::Get(UIAnimationType presetType) const {
    switch (presetType) {
    case UIAnimationType::None:
        return nullptr;
    case UIAnimationType::ScaleUpButton:
        return &_scaleUpButton;
    case UIAnimationType::ScaleDownButton:
        return &_scaleDownButton;
    case UIAnimationType::DisabledButton:
        return &_disabledButton;
    // The view animation types land here too: `FadeInView` throws with "Actual value was 6."
    default:
        throw runtime::ArgumentOutOfRangeException(
            "presetType", "Specified argument was out of the range of valid values. Actual value was " +
                              std::to_string(static_cast<std::int32_t>(presetType)) + ".");
    }
}

void UIAnimationData::StartNew(engine::TweenHandle tween) {
    Stop();
    _currentAnim = std::move(tween);
}

void UIAnimationData::Stop() {
    // Kill a copy: the kill callback may start the next tween in this slot.
    auto running = std::exchange(_currentAnim, engine::TweenHandle());
    // The slot is already empty here, so a tween stored by the callback is not wiped afterwards.
    running.Kill(false);
}

} // namespace ui
