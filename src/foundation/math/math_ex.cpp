/*
 * Small numeric helpers for clamping, blending, rounding and comparing. The integer conversions
 * round in double precision first and leave range and NaN handling to the saturating cast.
 */
#include "foundation/math/math_ex.hpp"

namespace foundation::MathEx {

int Clamp(int x, int min, int max) {
    int lesser = x < max ? x : max;
    return lesser > min ? lesser : min;
}

float Clamp(float x, float min, float max) {
    // Written out: a NaN `x` must survive, and `min` > `max` must give `min`.
    float lesser = (std::isnan(x) || x < max) ? x : max;
    // Without this exit the comparison below would be false for NaN and return `min`. A NaN `max`
    // also comes out here as NaN.
    if (std::isnan(lesser))
        return lesser;
    return lesser > min ? lesser : min;
}

float Clamp01(float x) {
    return Clamp(x, 0.0f, 1.0f);
}

float Lerp(float min, float max, float k) {
    return (max - min) * k + min;
}

float Frac(float x) {
    return x - std::trunc(x);
}

int RoundToInt(double v) {
    // `nearbyint` follows the current rounding mode; halves go to even in the default one.
    return SaturatingCast<int>(std::nearbyint(v));
}

std::int64_t RoundToLong(double v) {
    return SaturatingCast<std::int64_t>(std::nearbyint(v));
}

int FloorToInt(double k) {
    return SaturatingCast<int>(std::floor(k));
}

bool EqualsEpsilon(float a, float b) {
    return std::fabs(a - b) < floatEpsilon;
}

bool EqualsEpsilon(double a, double b) {
    return std::fabs(a - b) < doubleEpsilon;
}

} // namespace foundation::MathEx
