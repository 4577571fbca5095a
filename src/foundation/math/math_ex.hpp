// Clamps, interpolation, rounding and approximate comparison. Single-precision functions compute in
// float. Rounding sends halves to the even neighbour; conversions to integers saturate at the type's
// limits and give 0 for NaN, so no input is undefined behaviour.
#pragma once

#include "foundation/random/random.hpp"
#include "foundation/random/random_extensions.hpp"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace foundation::MathEx {

inline constexpr float PI = 3.1415927f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float floatEpsilon = 1e-6f;
inline constexpr double doubleEpsilon = 1e-12;

/// `value` truncated toward zero into `I`, held at `I`'s limits; NaN gives 0.
template <std::integral I>
I SaturatingCast(double value) {
    if (std::isnan(value))
        return 0;
    const double low = static_cast<double>(std::numeric_limits<I>::min());
    // The first double above the range: 2^31 for int, 2^32 for unsigned int, and so on.
    const double high = std::ldexp(1.0, std::numeric_limits<I>::digits);
    if (value <= low)
        return std::numeric_limits<I>::min();
    if (value >= high)
        return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

/// The greater of `min` and the lesser of `x` and `max`: `min` wins when it exceeds `max`.
int Clamp(int x, int min, int max);
/// As the integer form; a NaN `x` stays NaN.
float Clamp(float x, float min, float max);
float Clamp01(float x);
/// (max - min) * k + min; `k` is not clamped.
float Lerp(float min, float max, float k);
/// `x` minus `x` truncated toward zero: -1.25 gives -0.25.
float Frac(float x);
/// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), in double precision.
int RoundToInt(double v);
std::int64_t RoundToLong(double v);
/// The largest integer not above `k`: -1.5 gives -2.
int FloorToInt(double k);
/// The absolute difference is below 1e-6 (floats) or 1e-12 (doubles).
bool EqualsEpsilon(float a, float b);
bool EqualsEpsilon(double a, double b);

template <typename T>
void Swap(T& a, T& b) {
    T saved = std::move(a);
    a = std::move(b);
    b = std::move(saved);
}

/// An item picked with a chance in proportion to its weight, drawn with the generator's float range
/// draw over [0, sum]. Items of weight 0 or less are never picked; when rounding carries the draw past
/// the sum, the last item of positive weight is. None (nullptr) for an empty list or no positive weight.
template <typename T, typename GetWeight>
const T* RandomWeight(const std::vector<T>& items, Random& random, GetWeight getWeight) {
    float sum = 0;
    const T* lastPositive = nullptr;
    for (const auto& item : items) {
        float w = getWeight(item);
        if (w > 0) {
            sum += w;
            lastPositive = &item;
        }
    }
    if (!(sum > 0))
        return nullptr;
    float r = RandomExtensions::RandomRange(random, 0.0f, sum);
    float running = 0;
    for (const auto& item : items) {
        float w = getWeight(item);
        if (!(w > 0))
            continue;
        running += w;
        if (r <= running)
            return &item;
    }
    return lastPositive;
}

} // namespace foundation::MathEx
