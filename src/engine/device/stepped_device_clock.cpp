/*
 * Derives wall time by adding the stepped frames' elapsed ticks to a movable base, while the
 * steady reading is the elapsed ticks alone, so `Shift` affects only the former.
 */
#include "engine/device/stepped_device_clock.hpp"

#include "engine/app/frame_clock.hpp"

#include <algorithm>

namespace engine {

// Ticks already elapsed are taken off: start 1000 with 300 elapsed stores 700, and `UtcNow` first
// gives 1000.
SteppedDeviceClock::SteppedDeviceClock(const SteppedFrameClock& frames, runtime::DateTime start)
    : _frames(frames)
    , _startTicks(start.Ticks() - frames.ElapsedTicks()) {}

runtime::DateTime SteppedDeviceClock::UtcNow() const {
    // Clamps the result, not the base, so a shift past the limit can be undone by an opposite one.
    const std::int64_t ticks =
        std::clamp(_startTicks + _frames.ElapsedTicks(), std::int64_t{0}, runtime::DateTime::MaxTicks);
    return runtime::DateTime(ticks, runtime::DateTimeKind::Utc);
}

runtime::DateTime SteppedDeviceClock::LocalNow() const {
    return runtime::DateTime(UtcNow().Ticks(), runtime::DateTimeKind::Local);
}

runtime::TimeSpan SteppedDeviceClock::UtcOffset() const {
    return runtime::TimeSpan();
}

void SteppedDeviceClock::Shift(runtime::TimeSpan span) {
    _startTicks += span.Ticks();
}

std::int64_t SteppedDeviceClock::Ticks() const {
    return _frames.ElapsedTicks();
}

} // namespace engine
