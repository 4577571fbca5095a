#include "engine/app/frame_clock.hpp"

#include <chrono>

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
    if (_hasNext) {
        _hasNext = false;
        return _next;
    }
    return _step;
}

} // namespace engine
