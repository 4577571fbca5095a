/*
 * Implements ordering, measuring, clamping and random draws for the integer and float ranges. The
 * non-const members order the fields before using them, so even a query such as IsInRange can
 * rewrite the stored bounds, and a range shared between threads needs a lock for it. ToString and
 * GetHashCode are const and take the fields as stored. Integer sums and differences are formed in
 * 64 bits and then cut to 32 by Wrap.
 */
#include "foundation/ranges/range.hpp"

#include "foundation/math/math_ex.hpp"
#include "foundation/random/global_random.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace foundation {

namespace {

// Keeps the low 32 bits: 2147483648 becomes -2147483648. Callers widen one operand first, so the
// sum itself cannot overflow.
std::int32_t Wrap(std::int64_t n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(n)));
}

std::string Fixed3(float f) {
    // The longest float needs a sign, 39 digits, a point and 3 decimals, 44 characters in all, so
    // the conversion always fits. to_chars ignores the locale.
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
    // std::abs has no defined result for the lowest integer, which [0, 2147483647] produces after
    // wrapping, so that value is returned as it is.
    return n == std::numeric_limits<std::int32_t>::min() ? n : std::abs(n);
}

std::int32_t Range::GetMiddle() {
    Normalize();
    // [2, 5] gives 3.5 and so 4; [2, 3] gives 2.5 and so 2.
    return MathEx::RoundToInt(static_cast<float>(Wrap(static_cast<std::int64_t>(min) + max)) * 0.5f);
}

bool Range::IsInRange(std::int32_t x) {
    Normalize();
    return min <= x && x <= max;
}

float Range::Lerp(float k) {
    Normalize();
    return static_cast<float>(min) +
           static_cast<float>(Wrap(static_cast<std::int64_t>(max) - min)) * MathEx::Clamp01(k);
}

std::int32_t Range::Clamp(std::int32_t x) {
    Normalize();
    return MathEx::Clamp(x, min, max);
}

std::int32_t Range::GetRandom() {
    // The upper bound of the global draw is exclusive, hence the added 1: [2, 5] draws from 2 up
    // to but not including 6.
    Normalize();
    // max + 1 wraps at the top of the integers, where the draw then gives min.
    return GlobalRandom::Default().Range(min, Wrap(static_cast<std::int64_t>(max) + 1));
}

std::int32_t Range::GetRandom(Random& generator) {
    Normalize();
    return RandomExtensions::RandomRange(generator, min, max);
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
    // The lower bound is applied last and wins when the bounds are crossed: min 5, max 2, v 3
    // gives 5.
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
    // Going through unsigned keeps a negative max from spreading its sign bits over the half that
    // holds min. Like operator==, the hash tells swapped bounds apart.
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
    return MathEx::Clamp(x, min, max);
}

float RangeF::GetK(float x) {
    // Length() also orders the fields, so it has to run before min is read. In [10, 20] an x of
    // 12.5 gives 0.25 and 25 gives 1.
    float length = Length();
    if (length == 0)
        return 0;
    return MathEx::Clamp01((x - min) / length);
}

float RangeF::ClampDelta(float x, float delta) {
    Normalize();
    // In [0, 10], x = 8 with delta 5 gives 2. An x already outside is pulled back even by a zero
    // delta: x = 12 gives -2.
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
    return min + (max - min) * MathEx::Clamp01(k);
}

float RangeF::GetRandom() {
    Normalize();
    return GlobalRandom::Default().Range(min, max);
}

float RangeF::GetRandom(Random& generator) {
    Normalize();
    return RandomExtensions::RandomRange(generator, min, max);
}

std::string RangeF::ToString() const {
    return "[" + Fixed3(min) + ", " + Fixed3(max) + "]";
}

RangeF operator*(const RangeF& r, float k) {
    // The constructor orders the products again, so [1, 2] times -1 becomes [-2, -1].
    return RangeF(r.min * k, r.max * k);
}

RangeF operator/(const RangeF& r, float k) {
    float reciprocal = 1.0f / k;
    return RangeF(r.min * reciprocal, r.max * reciprocal);
}

RangeF operator*(const RangeF& r, const RangeF& r2) {
    // Pairs min with min and max with max, so [1, 2] * [3, 4] is [3, 8]; it does not look for the
    // extremes over all four products.
    return RangeF(r.min * r2.min, r.max * r2.max);
}

RangeF operator/(const RangeF& r, const RangeF& r2) {
    return RangeF(r.min / r2.min, r.max / r2.max);
}

} // namespace foundation
