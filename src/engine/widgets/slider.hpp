// A value picked between two bounds. Dragging it is the application's; the control keeps the value
// and says when it changes.
#pragma once

#include "engine/widgets/selectable.hpp"

namespace engine {

class Slider final : public Selectable {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    /// Values are rounded to whole numbers.
    bool wholeNumbers = false;
    /// Raised with the new value when the value changes.
    runtime::Event<float> onValueChanged;

    float Value() const { return _value; }
    /// Clamps to the bounds (and rounds when `wholeNumbers`); raises `onValueChanged` on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a share of the range, 0 to 1 (0 for an empty range).
    float NormalizedValue() const;

private:
    float Clamp(float value) const;
    float _value = 0.f;
};

} // namespace engine
