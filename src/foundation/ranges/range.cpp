#include "foundation/ranges/range.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace foundation {

namespace {

std::int32_t Wrap(std::int64_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(n)));
}

/// Rounds half to even and saturates at the 32-bit limits (NaN gives 0).
std::int32_t RoundToInt(float f) {
    float r = std::nearbyint(f);
    if (!(r == r))
        return 0;
    if (r >= 2147483648.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (r < -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

float Clamp01(float k) {
    return k < 0 ? 0.0f : k > 1 ? 1.0f : k;
}

// The minimum and maximum of two floats, passing NaN through as the ordered helpers do.
float MinF(float a, float b) {
    return (a < b || std::isnan(a)) ? a : b;
}
float MaxF(float a, float b) {
    return (a > b || std::isnan(a)) ? a : b;
}

std::string Fixed3(float f) {
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::fixed, 3);
    return std::string(buffer, r.ptr);
}

} // namespace

// ---- Range ---------------------------------------------------------------------------------------

void Range::Normalize() {
    if (min > max)
        std::swap(min, max);
}

std::int32_t Range::Length() {
    Normalize();
    std::int32_t n = Wrap(static_cast<std::int64_t>(max) - min + 1);
    return n == std::numeric_limits<std::int32_t>::min() ? n : std::abs(n);
}

std::int32_t Range::GetMiddle() {
    Normalize();
    return RoundToInt(static_cast<float>(Wrap(static_cast<std::int64_t>(min) + max)) * 0.5f);
}

bool Range::IsInRange(std::int32_t x) {
    Normalize();
    return min <= x && x <= max;
}

float Range::Lerp(float k) {
    Normalize();
    return static_cast<float>(min) +
           static_cast<float>(Wrap(static_cast<std::int64_t>(max) - min)) * Clamp01(k);
}

std::int32_t Range::Clamp(std::int32_t x) {
    Normalize();
    return x < min ? min : x > max ? max : x;
}

float Range::Clamp(float x) {
    Normalize();
    if (x < static_cast<float>(min))
        return static_cast<float>(min);
    if (x > static_cast<float>(max))
        return static_cast<float>(max);
    return x;
}

std::int32_t Range::Clamp(std::int32_t min, std::int32_t max, std::int32_t v) {
    std::int32_t low = v < max ? v : max;
    return min > low ? min : low;
}

std::string Range::ToString() const {
    if (min == max)
        return "[" + std::to_string(min) + "]";
    return "[" + std::to_string(min) + ", " + std::to_string(max) + "]";
}

std::size_t Range::GetHashCode() const {
    auto a = static_cast<std::uint32_t>(min);
    auto b = static_cast<std::uint32_t>(max);
    return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(a) << 32) | b);
}

// ---- RangeF --------------------------------------------------------------------------------------

void RangeF::Normalize() {
    if (min > max)
        std::swap(min, max);
}

float RangeF::Length() {
    Normalize();
    return std::fabs(max - min);
}

bool RangeF::IsInRange(float x) {
    Normalize();
    return min <= x && x <= max;
}

float RangeF::Clamp(float x) {
    Normalize();
    return MaxF(min, MinF(x, max));
}

float RangeF::GetK(float x) {
    float length = Length();
    if (length == 0)
        return 0;
    return Clamp01((x - min) / length);
}

float RangeF::ClampDelta(float x, float delta) {
    Normalize();
    if (x + delta > max)
        return max - x;
    if (x + delta < min)
        return min - x;
    return delta;
}

float RangeF::GetMiddle() {
    Normalize();
    return (min + max) * 0.5f;
}

float RangeF::Lerp(float k) {
    Normalize();
    return min + (max - min) * Clamp01(k);
}

std::string RangeF::ToString() const {
    return "[" + Fixed3(min) + ", " + Fixed3(max) + "]";
}

RangeF operator*(const RangeF& r, float k) {
    return RangeF(r.min * k, r.max * k);
}

RangeF operator/(const RangeF& r, float k) {
    float reciprocal = 1.0f / k;
    return RangeF(r.min * reciprocal, r.max * reciprocal);
}

RangeF operator*(const RangeF& r, const RangeF& r2) {
    return RangeF(r.min * r2.min, r.max * r2.max);
}

RangeF operator/(const RangeF& r, const RangeF& r2) {
    return RangeF(r.min / r2.min, r.max / r2.max);
}

} // namespace foundation
