#include "ui/controls/ui_animation_presets.hpp"

#include "runtime/errors.hpp"

#include <string>

namespace ui {

std::shared_ptr<IUIAnimationPreset> UIAnimations::Get(UIAnimationType presetType) const {
    switch (presetType) {
    case UIAnimationType::None:
        return nullptr;
    case UIAnimationType::ScaleUpButton:
        return _scaleUpButton;
    case UIAnimationType::ScaleDownButton:
        return _scaleDownButton;
    case UIAnimationType::DisabledButton:
        return _disabledButton;
    default:
        break;
    }
    throw runtime::ArgumentOutOfRangeException(
        "presetType", "Specified argument was out of the range of valid values. Actual value was " +
                          std::to_string(static_cast<int>(presetType)) + ".");
}

void UIAnimationData::StartNew(engine::TweenHandle tween) {
    Stop();
    _currentAnim = std::move(tween);
}

void UIAnimationData::Stop() {
    engine::TweenHandle running = std::move(_currentAnim);
    _currentAnim = {};
    running.Kill();
}

} // namespace ui
