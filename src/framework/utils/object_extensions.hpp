// Clamping of any ordered value.
#pragma once

namespace framework::ObjectExtensions {

/// `max` when the value is above it, else `min` when below that, else the value. `max` is tested
/// first, so an inverted range gives `max`.
template <typename T>
T Clamp(const T& value, const T& min, const T& max) {
    if (max < value)
        return max;
    if (value < min)
        return min;
    return value;
}

} // namespace framework::ObjectExtensions
