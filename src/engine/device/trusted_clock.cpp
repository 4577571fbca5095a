/*
 * Computes time as a base plus the steady ticks counted since construction. The base is the later
 * of the system time and the time stored in the preferences, and `Store` feeds the current result
 * back for the next run.
 */
#include "engine/device/trusted_clock.hpp"

#include <charconv>
#include <chrono>

namespace engine {

// Converts to units of 100 ns, so 1.5 seconds gives 15,000,000.
std::int64_t SteadyClock::Ticks() const {
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<TickDuration>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const SteadyClock& SteadyClock::Instance() {
    static const SteadyClock clock;
    return clock;
}

namespace {
// Gives 0, which is never later than the base, for a missing or malformed value. The whole text
// must be a number in the range of a date: "12x" is refused because parsing stops before the end.
std::int64_t StoredTicks(const IPreferences& preferences) {
    std::string text = preferences.GetString(TrustedClock::PreferenceKey);
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0 ||
        ticks > runtime::DateTime::MaxTicks)
        return 0;
    return ticks;
}
} // namespace

TrustedClock::TrustedClock(IPreferences& preferences, const runtime::IClock& system,
                           const ISteadyClock& steady)
    : _preferences(preferences)
    , _steady(steady)
    , _baseTicks(system.UtcNow().Ticks())
    , _steadyStart(steady.Ticks()) {
    std::int64_t stored = StoredTicks(preferences);
    if (stored > _baseTicks)
        _baseTicks = stored;
}

runtime::DateTime TrustedClock::UtcNow() const {
    std::int64_t elapsed = _steady.Ticks() - _steadyStart;
    if (elapsed < 0)
        elapsed = 0;
    // Compares with the room left before adding, so the sum can neither overflow nor pass the last
    // date.
    std::int64_t ticks = elapsed > runtime::DateTime::MaxTicks - _baseTicks ? runtime::DateTime::MaxTicks
                                                                            : _baseTicks + elapsed;
    return runtime::DateTime(ticks, runtime::DateTimeKind::Utc);
}

void TrustedClock::Start() {
    _started = true;
    Store();
}

void TrustedClock::Store() {
    std::int64_t now = UtcNow().Ticks();
    // Writes only a later time, so the stored value never moves backwards.
    if (now > StoredTicks(_preferences))
        _preferences.SetString(PreferenceKey, std::to_string(now));
}

} // namespace engine
