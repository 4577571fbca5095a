/*
 * Turns component counts, doubles and other spans into tick counts, and tick counts into text.
 * Integer arithmetic is done in 128 bits and narrowed by one range check, so an oversized result
 * throws instead of wrapping. Doubles take a separate path that tests the range before converting
 * to an integer.
 */
#include "runtime/time/time_span.hpp"

#include "runtime/errors.hpp"

#include <cmath>

namespace runtime {
namespace {

[[noreturn]] void Overflow() {
    throw ArgumentOutOfRangeException("value", "TimeSpan overflowed because the duration is too long.");
}

// The argument must already be 128 bits wide when computed; a 64-bit sum would have overflowed
// before this test.
std::int64_t Checked(__int128 ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        Overflow();
    return static_cast<std::int64_t>(ticks);
}

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    // NaN fails every comparison, so without this test it would be reported as an overflow below;
    // infinities do end there.
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double ticks = std::trunc(value * static_cast<double>(ticksPerUnit));
    // 2^63 is the first double past the range; -2^63 itself fits.
    if (!(ticks < 0x1p63 && ticks >= -0x1p63))
        Overflow();
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Expects a non-negative value; callers pass remainders below 60.
std::string TwoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

// Only the total is checked, so parts may have mixed signs or exceed their usual range: 1 day and
// -24 hours give zero.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(Checked(static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour +
                     static_cast<__int128>(minutes) * TicksPerMinute +
                     static_cast<__int128>(seconds) * TicksPerSecond +
                     static_cast<__int128>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromUnits(value, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromUnits(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromUnits(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromUnits(value, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromUnits(value, TicksPerDay);
}

// The minimum span has no positive counterpart, so negating it here throws.
TimeSpan TimeSpan::Duration() const {
    return _ticks < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    return TimeSpan(Checked(-static_cast<__int128>(_ticks)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(Checked(static_cast<__int128>(_ticks) + other._ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return TimeSpan(Checked(static_cast<__int128>(_ticks) - other._ticks));
}

// For example, -15,000,000 ticks give "-00:00:01.5000000".
std::string TimeSpan::ToString() const {
    // Unsigned magnitude keeps the most negative span exact.
    std::uint64_t magnitude =
        _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    std::string out = _ticks < 0 ? "-" : "";
    auto days = magnitude / TicksPerDay;
    if (days > 0)
        out += std::to_string(days) + ".";
    out += TwoDigits(static_cast<std::int64_t>(magnitude / TicksPerHour % 24)) + ":" +
           TwoDigits(static_cast<std::int64_t>(magnitude / TicksPerMinute % 60)) + ":" +
           TwoDigits(static_cast<std::int64_t>(magnitude / TicksPerSecond % 60));
    if (auto fraction = magnitude % TicksPerSecond) {
        std::string digits = std::to_string(fraction);
        // The remainder is below 10,000,000, at most seven digits, so the padding count cannot go
        // negative; 5,000 becomes "0005000".
        out += "." + std::string(7 - digits.size(), '0') + digits;
    }
    return out;
}

} // namespace runtime
