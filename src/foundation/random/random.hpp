// The standard seeded generator that callers pass to the random extensions, picks and shuffles: the
// same seed gives the same sequence on every machine. Not for sharing between threads.
#pragma once

#include <cstdint>

namespace foundation {

class Random {
public:
    explicit Random(std::uint64_t seed);

    /// Uniform in [0, 1).
    double NextDouble();
    /// Uniform in [0, 2147483647).
    int Next();
    /// Uniform in [0, maxExclusive); 0 when it is 0; a negative bound is an `ArgumentOutOfRangeException`.
    int Next(int maxExclusive);
    /// Uniform in [minInclusive, maxExclusive); `minInclusive` when equal; reversed bounds are an
    /// `ArgumentOutOfRangeException`.
    int Next(int minInclusive, int maxExclusive);
    /// 64 uniform bits.
    std::uint64_t NextUInt64();

private:
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t _state[4];
};

} // namespace foundation
