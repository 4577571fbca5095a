// A single-fill progress bar with an optional value label.
#pragma once

#include "engine/scene/component.hpp"
#include "ui/controls/fill_image_utility.hpp"

#include <string>

namespace engine {
class Label;
class UiImage;
} // namespace engine

namespace ui {

class UIProgressBar final : public engine::Behaviour {
public:
    /// Required.
    engine::Ref<engine::UiImage> _imgFill;
    /// Optional.
    engine::Ref<engine::Label> _txtValue;

    void SetValue(float value, AnimDirection anim);
    /// `animate`: a growing value tweens, a shrinking one jumps.
    void SetValue(float value, bool animate) {
        SetValue(value, animate ? AnimDirection::Forward : AnimDirection::None);
    }
    /// Nothing without a label.
    void SetText(const std::string& text);
};

/// A pair of fills: the back one previews the next level behind the front one, with a two-value or a
/// one-value label group. The values are taken as given, never reordered.
class UIDoubleProgressBar final : public engine::Behaviour {
public:
    engine::Ref<engine::UiImage> _imgBack;
    engine::Ref<engine::UiImage> _imgFront;
    engine::Ref<engine::SceneObject> _pProgress;
    engine::Ref<engine::Label> _minValue;
    engine::Ref<engine::Label> _maxValue;
    engine::Ref<engine::SceneObject> _pStart;
    engine::Ref<engine::Label> _currentValue;

    void SetValue(float backValue, float frontValue, AnimDirection anim);
    /// The back fill to 0 at once (a tween running on it goes on), then the front fill.
    void SetValue(float frontValue, AnimDirection anim);
    /// The front fill to 0 at once (a tween running on it goes on), then the back fill.
    void SetBackValue(float backValue, AnimDirection anim);
    void SetText(const std::string& minAmount, const std::string& maxAmount);
    void SetText(const std::string& currentAmount);
};

} // namespace ui
