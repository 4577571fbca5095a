/*
 * Reads the system's UTC time and zone offset and adds the two for local time.
 */
#include "engine/device/device_clock.hpp"

#include <ctime>

namespace engine {

runtime::DateTime SystemDeviceClock::UtcNow() const {
    return runtime::SystemClock::Instance().UtcNow();
}

runtime::TimeSpan SystemDeviceClock::UtcOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return runtime::TimeSpan::Zero();
    // `tm_gmtoff` is in seconds east of UTC, daylight saving included: UTC+2 gives 7200, scaled
    // here to ticks.
    return runtime::TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * runtime::TimeSpan::TicksPerSecond);
}

runtime::DateTime SystemDeviceClock::LocalNow() const {
    return runtime::DateTime::SpecifyKind(UtcNow().Add(UtcOffset()), runtime::DateTimeKind::Local);
}

} // namespace engine
