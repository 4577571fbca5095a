// Where game code gets the current time. Nothing outside `SystemClock` reads the system clock, so a
// test or a replay can step time by hand with `ManualClock`.
#pragma once

#include "runtime/time/date_time.hpp"

namespace runtime {

class IClock {
public:
    virtual ~IClock() = default;
    /// The current time with kind Utc.
    virtual DateTime UtcNow() const = 0;
};

/// The operating system's clock.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    /// One shared instance; it holds no state.
    static const SystemClock& Instance();
};

/// A clock that stands still until moved.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime now = DateTime(2000, 1, 1, DateTimeKind::Utc))
        : _now(now) {}
    DateTime UtcNow() const override { return DateTime::SpecifyKind(_now, DateTimeKind::Utc); }
    void Set(DateTime now) { _now = now; }
    void Advance(TimeSpan span) { _now = _now.Add(span); }

private:
    DateTime _now;
};

} // namespace runtime
