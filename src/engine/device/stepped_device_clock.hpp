// The device's clocks for a game run on a stepped frame clock: the wall clock starts at `start` and
// moves only as frames are stepped, so deliveries, life refills and other waits on real time pass at
// the game's pace, faster than real time in a test. Local time is UTC.
#pragma once

#include "engine/device/device_clock.hpp"
#include "engine/device/trusted_clock.hpp"

#include <memory>

namespace engine {

class SteppedFrameClock;

class SteppedDeviceClock final : public IDeviceClock, public ISteadyClock {
public:
    /// `frames` must outlive the clock.
    SteppedDeviceClock(const SteppedFrameClock& frames, runtime::DateTime start);

    runtime::DateTime UtcNow() const override;
    runtime::DateTime LocalNow() const override;
    runtime::TimeSpan UtcOffset() const override;
    std::int64_t Ticks() const override;

    /// Moves the wall clock by `span` (either way), as a person setting the device's time would; the
    /// steady clock does not move. The wall clock stays within the range of a date.
    void Shift(runtime::TimeSpan span);

private:
    const SteppedFrameClock& _frames;
    std::int64_t _startTicks;
};

} // namespace engine
