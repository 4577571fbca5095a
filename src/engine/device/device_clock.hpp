// The device's own clock and time zone, for what follows the player's wall clock (local
// notifications). Game rules use the trusted clock instead.
#pragma once

#include "runtime/time/clock.hpp"

namespace engine {

class IDeviceClock : public runtime::IClock {
public:
    /// The local time now, kind Local.
    virtual runtime::DateTime LocalNow() const = 0;
    /// Local time minus UTC, now.
    virtual runtime::TimeSpan UtcOffset() const = 0;
};

/// The operating system's clock and time zone.
class SystemDeviceClock final : public IDeviceClock {
public:
    runtime::DateTime UtcNow() const override;
    runtime::DateTime LocalNow() const override;
    runtime::TimeSpan UtcOffset() const override;
};

/// A device clock set by hand, for tests.
class ManualDeviceClock final : public IDeviceClock {
public:
    ManualDeviceClock(runtime::DateTime utcNow, runtime::TimeSpan offset)
        : _now(utcNow)
        , _offset(offset) {}
    runtime::DateTime UtcNow() const override {
        return runtime::DateTime::SpecifyKind(_now, runtime::DateTimeKind::Utc);
    }
    runtime::DateTime LocalNow() const override {
        return runtime::DateTime::SpecifyKind(_now.Add(_offset), runtime::DateTimeKind::Local);
    }
    runtime::TimeSpan UtcOffset() const override { return _offset; }
    void Set(runtime::DateTime utcNow) { _now = utcNow; }
    void Advance(runtime::TimeSpan span) { _now = _now.Add(span); }
    void SetUtcOffset(runtime::TimeSpan offset) { _offset = offset; }

private:
    runtime::DateTime _now;
    runtime::TimeSpan _offset;
};

} // namespace engine
