/*
 * Keeps a slider's value within its bounds: both setters store the clamped result, and only
 * SetValue compares it with the old value and raises the event.
 */
#include "engine/widgets/slider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float value) const {
    // Sorted first because std::clamp needs low <= high, and the bounds may be given reversed.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float clamped = std::clamp(value, low, high);
    if (wholeNumbers)
        clamped = std::round(clamped);
    return clamped;
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    if (clamped == _value)
        return;
    _value = clamped;
    onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value);
}

float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    // Reversed bounds work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return range == 0.f ? 0.f : (_value - minValue) / range;
}

} // namespace engine
