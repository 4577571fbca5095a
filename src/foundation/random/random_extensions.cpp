/*
 * Maps generator output onto ranges of several number types. The range overloads share one random
 * factor from 0 to 1, which they scale and shift, and they swap reversed bounds. Integer results
 * are then rounded and held inside the bounds, and equal integer bounds return without a draw.
 */
#include "foundation/random/random_extensions.hpp"

#include "foundation/math/math_ex.hpp"

#include <cmath>

namespace foundation::RandomExtensions {
namespace {

template <typename T>
void Order(T& min, T& max) {
    if (min > max)
        MathEx::Swap(min, max);
}

// Floor and ceiling of a / b for b > 0.
int FloorDiv(int a, int b) {
    // Division truncates toward zero: -7 / 3 is -2 with a remainder, so the floor is one less, -3.
    int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
int CeilDiv(int a, int b) {
    // Here only positive quotients need the step: 7 / 3 is 2 and becomes 3, while -7 / 3 is
    // already -2.
    int q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

} // namespace

float RandomK(Random& g) {
    // Rounding to eight decimals lets a draw just under 1 become exactly 1, so the upper end can
    // be reached.
    double scaled = std::nearbyint(g.NextDouble() * 1e8);
    return static_cast<float>(scaled / 1e8);
}

float RandomPercent(Random& g) {
    return RandomK(g) * 100.0f;
}

int RandomRange(Random& g, int min, int max) {
    if (min == max)
        return min;
    Order(min, max);
    // The width can pass the int range: take it unsigned.
    auto width = static_cast<float>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    float value = RandomK(g) * width + static_cast<float>(min);
    // Rounding to nearest gives each end about half the share of an inner value: for 0 to 2, about
    // a quarter, a half and a quarter.
    return MathEx::Clamp(MathEx::RoundToInt(value), min, max);
}

std::int64_t RandomRange(Random& g, std::int64_t min, std::int64_t max) {
    if (min == max)
        return min;
    Order(min, max);
    auto width = static_cast<float>(static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min));
    float value = RandomK(g) * width + static_cast<float>(min);
    // Floats round large bounds outward, so hold the result inside them.
    std::int64_t result = MathEx::RoundToLong(value);
    return result < min ? min : result > max ? max : result;
}

std::optional<std::pair<int, int>> StepUnits(int min, int max, int step) {
    // Counts in multiples of `step`, which must be positive: 3 to 10 by 4 gives units 1 to 2, the
    // values 4 and 8. For 5 to 7 by 4, `lo` is 2 and `hi` is 1, so there are none.
    int lo = CeilDiv(min, step);
    int hi = FloorDiv(max, step);
    if (lo > hi)
        return std::nullopt;
    return std::pair{lo, hi};
}

int RandomRange(Random& g, int min, int max, int step) {
    if (min == max)
        return min;
    // Also keeps zero and negative steps away from the divisions in `StepUnits`.
    if (step <= 1)
        return RandomRange(g, min, max);
    Order(min, max);
    auto units = StepUnits(min, max, step);
    // With no multiple in the range the result is the lower bound, which is then not a multiple of
    // `step`.
    if (!units)
        return min;
    auto [lo, hi] = *units;
    float value = RandomK(g) * static_cast<float>(hi - lo) + static_cast<float>(lo);
    // Clamped in units before multiplying, so the product stays within the bounds and cannot
    // overflow.
    return MathEx::Clamp(MathEx::RoundToInt(value), lo, hi) * step;
}

float RandomRange(Random& g, float min, float max) {
    Order(min, max);
    return min + RandomK(g) * (max - min);
}

double RandomRange(Random& g, double min, double max) {
    Order(min, max);
    return min + (max - min) * static_cast<double>(RandomK(g));
}

} // namespace foundation::RandomExtensions
