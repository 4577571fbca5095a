// Draws over a caller's `Random`, all built on K: its NextDouble rounded to 8 decimals and narrowed to
// float. Integer ranges round K across the range, so each bound comes out half as often as an inner
// value. Every result lies inside the ordered bounds.
#pragma once

#include "foundation/random/random.hpp"

#include <cstdint>
#include <optional>
#include <utility>

namespace foundation::RandomExtensions {

float RandomK(Random& g);
/// K * 100.
float RandomPercent(Random& g);
/// `min` when the bounds are equal (no draw); else RoundToInt(K * (max - min) + min) over the ordered
/// bounds.
int RandomRange(Random& g, int min, int max);
/// The same in 64 bits, computed in floats and held inside the bounds.
std::int64_t RandomRange(Random& g, std::int64_t min, std::int64_t max);
/// A multiple of `step` inside the ordered bounds, with K spread over those multiples; `min` when the
/// bounds are equal or no multiple lies inside; the plain range when `step` <= 1.
int RandomRange(Random& g, int min, int max, int step);
/// min + K * (max - min) over the ordered bounds.
float RandomRange(Random& g, float min, float max);
double RandomRange(Random& g, double min, double max);

/// The lowest and highest multiple of `step` (> 0) inside [min, max], in step units; none when no
/// multiple lies inside. Stepped draws of the value ranges use it too.
std::optional<std::pair<int, int>> StepUnits(int min, int max, int step);

} // namespace foundation::RandomExtensions
