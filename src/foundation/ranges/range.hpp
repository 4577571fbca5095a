// Closed ranges of 32-bit integers (`Range`) and floats (`RangeF`). The fields may be written out of
// order; the operations that say so first swap them in place so that min <= max. Arithmetic wraps as
// 32-bit integers. The JSON form is one number when min equals max, else [min, max] in stored order
// (see range_converters.hpp).
#pragma once

#include "foundation/random/random_extensions.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace foundation {

struct Range {
    std::int32_t min = 0;
    std::int32_t max = 0;

    static const Range Zero;

    Range() = default;
    explicit Range(std::int32_t constant)
        : min(constant)
        , max(constant) {}
    /// Stores the smaller argument as `min`.
    Range(std::int32_t from, std::int32_t to)
        : min(from < to ? from : to)
        , max(from < to ? to : from) {}

    // Each of these orders the stored fields first.
    /// The number of integers in the range, max - min + 1.
    std::int32_t Length();
    void Normalize();
    /// (min + max) * 0.5 rounded half to even.
    std::int32_t GetMiddle();
    bool IsInRange(std::int32_t x);
    /// min + (max - min) * k, with k clamped to [0, 1].
    float Lerp(float k);
    std::int32_t Clamp(std::int32_t x);
    float Clamp(float x);
    /// Uniform in [min, max] from the process `GlobalRandom`, each bound as likely as an inner value.
    std::int32_t GetRandom();
    /// `RandomExtensions::RandomRange(generator, min, max)`: the bounds come out half as often.
    std::int32_t GetRandom(Random& generator);
    /// A multiple of `step` inside the range, drawn uniformly by `generator.Next(lo, hi)` (lo inclusive,
    /// hi exclusive); `min` when the range holds no multiple; 0 when `step` <= 0.
    template <typename Generator>
    std::int32_t GetRandom(Generator& generator, std::int32_t step) {
        Normalize();
        if (step <= 0)
            return 0;
        auto units = RandomExtensions::StepUnits(min, max, step);
        if (!units)
            return min;
        return static_cast<std::int32_t>(
            step * static_cast<std::int64_t>(generator.Next(units->first, units->second + 1)));
    }

    /// max(min, min(v, max)); the arguments are not ordered.
    static std::int32_t Clamp(std::int32_t min, std::int32_t max, std::int32_t v);

    bool IsZero() const { return min == 0 && max == 0; }
    /// "[4]" or "[2, 5]", in stored order.
    std::string ToString() const;
    bool operator==(const Range&) const = default;
    std::size_t GetHashCode() const;
};

inline const Range Range::Zero{};

struct RangeF {
    float min = 0;
    float max = 0;

    static const RangeF Zero;

    RangeF() = default;
    explicit RangeF(float constant)
        : min(constant)
        , max(constant) {}
    RangeF(std::int32_t from, std::int32_t to)
        : RangeF(static_cast<float>(from), static_cast<float>(to)) {}
    RangeF(float from, float to)
        : min(from < to ? from : to)
        , max(from < to ? to : from) {}

    // Each of these orders the stored fields first.
    float Length();
    void Normalize();
    bool IsInRange(float x);
    bool IsInRange(std::int32_t x) { return IsInRange(static_cast<float>(x)); }
    float Clamp(float x);
    /// Where x lies in the range, 0 to 1; 0 for an empty range.
    float GetK(float x);
    /// The step from x that stays inside: max - x past the top, min - x past the bottom, else delta.
    float ClampDelta(float x, float delta);
    float GetMiddle();
    float Lerp(float k);
    /// Uniform in [min, max], both ends possible, from the process `GlobalRandom`.
    float GetRandom();
    /// `RandomExtensions::RandomRange(generator, min, max)` for floats.
    float GetRandom(Random& generator);

    bool IsZero() const { return min == 0 && max == min; }
    /// "[4.000, 4.000]": both bounds with three decimals and a point, in stored order.
    std::string ToString() const;
    bool operator==(const RangeF&) const = default;

    /// Bound by bound, then ordered; division by k multiplies by 1 / k.
    friend RangeF operator*(const RangeF& r, float k);
    friend RangeF operator/(const RangeF& r, float k);
    friend RangeF operator*(const RangeF& r, const RangeF& r2);
    friend RangeF operator/(const RangeF& r, const RangeF& r2);
};

inline const RangeF RangeF::Zero{};

} // namespace foundation
