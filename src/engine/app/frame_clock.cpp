/*
 * Computes frame lengths in seconds, one clock from the difference of two nanosecond monotonic
 * readings and the other from a preset step.
 */
#include "engine/app/frame_clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

double SteadyFrameClock::NextFrameDelta() {
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    const std::int64_t last = _last;
    _last = now;
    return last < 0 ? 0.0 : static_cast<double>(now - last) * 1e-9;
}

double SteppedFrameClock::NextFrameDelta() {
    const double delta = _hasNext ? _next : _step;
    _hasNext = false;
    // A negative delta adds no ticks but is still returned; 1/60 s adds 166,667.
    _elapsedTicks += static_cast<std::int64_t>(std::llround(std::max(0.0, delta) * 10'000'000.0));
    return delta;
}

} // namespace engine
