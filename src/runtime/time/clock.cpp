/*
 * Reads the system clock and shifts its count since 1970 to ticks of 100 nanoseconds since year 1.
 */
#include "runtime/time/clock.hpp"

#include <chrono>

namespace runtime {

DateTime SystemClock::UtcNow() const {
    // Ticks from 0001-01-01 to 1970-01-01.
    constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
            .count();
    return DateTime(unixEpochTicks + ticks, DateTimeKind::Utc);
}

const SystemClock& SystemClock::Instance() {
    // Built on the first call, and once even when several threads make that call together.
    static const SystemClock clock;
    return clock;
}

DateTime DateTime::UtcNow(const IClock& clock) {
    return clock.UtcNow();
}

} // namespace runtime
