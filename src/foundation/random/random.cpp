/*
 * Produces a repeatable number sequence from four 64-bit words of state, filled from the seed.
 * Doubles and bounded integers are both cut from the high bits of a 64-bit draw. A bounded integer
 * may use up several draws, so the place in the sequence is not a count of calls.
 */
#include "foundation/random/random.hpp"

#include "runtime/errors.hpp"

namespace foundation {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// `k` must be 1 to 63, since 0 would shift by 64, which is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random(std::uint64_t seed) {
    // Each call advances `seed` through the reference, so the four words differ even for seed 0.
    // The all-zero state, which the generator could never leave, cannot arise.
    for (auto& word : _state)
        word = SplitMix(seed);
}

std::uint64_t Random::NextUInt64() {
    // xoshiro256**
    const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
    // Saved before the words change. The order of the steps below matters, as later ones read
    // words already updated.
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 45);
    return result;
}

double Random::NextDouble() {
    // Keeps 53 bits, as many as a double holds exactly; the largest result is 1 - 2^-53, so 1 is
    // never returned.
    return static_cast<double>(NextUInt64() >> 11) * 0x1p-53;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Multiply and reject the short end, so every value is equally likely.
    std::uint64_t m = (NextUInt64() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod `bound`: for 10 it is 6, so low halves 0 to 5 are redrawn. It is always
        // below `bound`, which lets the outer test skip the division.
        std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = (NextUInt64() >> 32) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::Next() {
    return static_cast<int>(Below(2147483647u));
}

int Random::Next(int maxExclusive) {
    if (maxExclusive < 0)
        throw runtime::ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.");
    return maxExclusive == 0 ? 0 : static_cast<int>(Below(static_cast<std::uint32_t>(maxExclusive)));
}

int Random::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive)
        throw runtime::ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
    // The width may exceed the int range; unsigned arithmetic keeps it exact.
    auto width = static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(minInclusive);
    // Equal bounds use up no draw, so the sequence does not move.
    if (width == 0)
        return minInclusive;
    // The unsigned sum wraps to the right value: for [-5, 5) and a draw of 7, 4294967291 + 7
    // becomes 2.
    return static_cast<int>(static_cast<std::uint32_t>(minInclusive) + Below(width));
}

} // namespace foundation
