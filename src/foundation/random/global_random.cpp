/*
 * Wraps one seeded generator and shapes its output into int and float ranges. Draws and reseeding
 * change the state without a lock, so threads must not use one instance at the same time.
 */
#include "foundation/random/global_random.hpp"

#include "runtime/time/clock.hpp"

namespace foundation {

GlobalRandom& GlobalRandom::Default() {
    static GlobalRandom source(static_cast<std::uint64_t>(runtime::SystemClock::Instance().UtcNow().Ticks()));
    return source;
}

int GlobalRandom::Range(int minInclusive, int maxExclusive) {
    // Reversed bounds must stop here, since the generator throws on them.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return _random.Next(minInclusive, maxExclusive);
}

float GlobalRandom::Range(float minInclusive, float maxInclusive) {
    // 24 bits over [0, 1] closed: 0 and 1 are both reachable.
    float u = static_cast<float>(_random.NextUInt64() >> 40) / 16777215.0f;
    float value = minInclusive + u * (maxInclusive - minInclusive);
    float low = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    float high = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    // Rounding in the sum above can step just past an end; the bounds were sorted first because
    // reversed arguments are accepted.
    return value < low ? low : value > high ? high : value;
}

} // namespace foundation
