// Where the frame loop gets the length of each frame. The desktop measures real time; a test or a
// play-through steps a fixed amount per frame, so a whole game runs faster than real time and the
// same way every time.
#pragma once

#include <cstdint>

namespace engine {

class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    /// Seconds since the previous call (0 for the first); called once at the start of each frame.
    virtual double NextFrameDelta() = 0;
    /// True when frames follow the wall clock, so the loop may sleep to hold its rate.
    virtual bool IsRealTime() const = 0;
};

/// The system's monotonic clock.
class SteadyFrameClock final : public IFrameClock {
public:
    double NextFrameDelta() override;
    bool IsRealTime() const override { return true; }

private:
    std::int64_t _last = -1; ///< nanoseconds
};

/// A clock that moves by `step` seconds per frame, or by what `SetNextDelta` asks for once.
class SteppedFrameClock final : public IFrameClock {
public:
    explicit SteppedFrameClock(double step = 1.0 / 60.0)
        : _step(step) {}
    double NextFrameDelta() override;
    bool IsRealTime() const override { return false; }

    double Step() const { return _step; }
    void SetStep(double seconds) { _step = seconds; }
    /// The next frame lasts `seconds`; later frames go back to the step.
    void SetNextDelta(double seconds) {
        _next = seconds;
        _hasNext = true;
    }
    /// The time of every frame handed out so far, in 100 ns ticks.
    std::int64_t ElapsedTicks() const { return _elapsedTicks; }

private:
    double _step;
    std::int64_t _elapsedTicks = 0;
    double _next = 0;
    bool _hasNext = false;
};

} // namespace engine
