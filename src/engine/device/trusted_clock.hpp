// The trusted clock: UTC time that does not follow changes of the device clock. The desktop one takes
// the system's UTC time once, at construction, and adds the time a steady clock has counted since, so
// it is monotonic within a run; it never answers earlier than the last time it stored in the
// preferences, so setting the device clock back between runs does not move it back either. It answers
// before it is started; starting it stores the time.
#pragma once

#include "engine/device/preferences.hpp"
#include "runtime/time/clock.hpp"

#include <cstdint>
#include <string_view>

namespace engine {

class ITrustedClock : public runtime::IClock {
public:
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
};

/// A clock that never goes back, in ticks of 100 ns from an arbitrary start.
class ISteadyClock {
public:
    virtual ~ISteadyClock() = default;
    virtual std::int64_t Ticks() const = 0;
};

/// The operating system's steady clock.
class SteadyClock final : public ISteadyClock {
public:
    std::int64_t Ticks() const override;
    static const SteadyClock& Instance();
};

/// A steady clock moved by hand, for tests.
class ManualSteadyClock final : public ISteadyClock {
public:
    std::int64_t Ticks() const override { return _ticks; }
    void Advance(runtime::TimeSpan span) { _ticks += span.Ticks() > 0 ? span.Ticks() : 0; }

private:
    std::int64_t _ticks = 0;
};

class TrustedClock final : public ITrustedClock {
public:
    /// The preference that holds the last stored time, as decimal ticks.
    static constexpr std::string_view PreferenceKey = "TrustedClock.LastUtcTicks";

    /// Reads the stored time from `preferences`; the references must outlive the clock.
    explicit TrustedClock(IPreferences& preferences,
                          const runtime::IClock& system = runtime::SystemClock::Instance(),
                          const ISteadyClock& steady = SteadyClock::Instance());

    runtime::DateTime UtcNow() const override;
    /// Marks the clock started and stores the time.
    void Start() override;
    bool IsStarted() const override { return _started; }
    /// Writes the current time into the preferences (it does not save them); call it before they
    /// are saved, at a pause.
    void Store();

private:
    IPreferences& _preferences;
    const ISteadyClock& _steady;
    std::int64_t _baseTicks;
    std::int64_t _steadyStart;
    bool _started = false;
};

/// A trusted clock set by hand, for tests.
class ManualTrustedClock final : public ITrustedClock {
public:
    explicit ManualTrustedClock(runtime::DateTime now = runtime::DateTime(2000, 1, 1,
                                                                          runtime::DateTimeKind::Utc))
        : _now(now) {}
    runtime::DateTime UtcNow() const override {
        return runtime::DateTime::SpecifyKind(_now, runtime::DateTimeKind::Utc);
    }
    void Start() override { _started = true; }
    bool IsStarted() const override { return _started; }
    void Set(runtime::DateTime now) { _now = now; }
    void Advance(runtime::TimeSpan span) { _now = _now.Add(span); }

private:
    runtime::DateTime _now;
    bool _started = false;
};

} // namespace engine
