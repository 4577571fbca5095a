// The process-wide random source: integers from [min, max), floats from [min, max]. `Default()` is
// seeded from the system clock on first use; tests and replays reseed it, or own a `GlobalRandom` and
// pass it where the functions take one.
#pragma once

#include "foundation/random/random.hpp"

#include <cstdint>

namespace foundation {

class GlobalRandom {
public:
    explicit GlobalRandom(std::uint64_t seed)
        : _random(seed) {}

    /// The process default.
    static GlobalRandom& Default();

    void Reseed(std::uint64_t seed) { _random = Random(seed); }

    /// Uniform in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform in [minInclusive, maxInclusive], both ends possible.
    float Range(float minInclusive, float maxInclusive);

private:
    Random _random;
};

} // namespace foundation
