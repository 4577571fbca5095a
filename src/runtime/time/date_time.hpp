// A date and time: 64-bit ticks of 100 ns since 0001-01-01 00:00, from 0 to the end of 9999-12-31, and a
// kind. The kind is a label only: comparison and difference use the ticks alone, and nothing here
// converts between local time and UTC. Text is culture-invariant; no value passes through a double
// except in the Add* functions that take one.
#pragma once

#include "runtime/time/time_span.hpp"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class IClock;

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// Ticks from 0001-01-01 to 1601-01-01, the start of file times.
    static constexpr std::int64_t FileTimeOffset = 504'911'232'000'000'000;

    constexpr DateTime() = default;
    /// Ticks outside [0, MaxTicks] are an `ArgumentOutOfRangeException`, as are invalid components.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    /// The clock's current UTC time.
    static DateTime UtcNow(const IClock& clock);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    runtime::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    /// Results outside the range of dates are an `ArgumentOutOfRangeException`.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    /// Calendar months; the day is cut to the last day of a shorter month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

    friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

    /// Count of 100 ns since 1601-01-01; an earlier date is an `ArgumentOutOfRangeException`.
    std::int64_t ToFileTimeUtc() const;
    static DateTime FromFileTimeUtc(std::int64_t fileTime);

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// Custom patterns of d, dd, ddd, dddd, M .. MMMM, y .. yyyyy, h, hh, H, HH, m, mm, s, ss, f.. and
    /// F.. (up to 7), t, tt, K, quoted or backslash-escaped literals; or one of the standard letters
    /// d D f F g G o s t T u. An unknown standard letter is a `FormatException`.
    std::string ToString(std::string_view format) const;

    /// Reads `text` that has exactly the form `format` (the same patterns as `ToString`). Numbers of a
    /// doubled letter take exactly two digits, single letters one or two; "yy" reads 00-49 as 20xx and
    /// 50-99 as 19xx. A "K" accepts "Z" (kind Utc) or nothing; the kind is otherwise Unspecified. Date
    /// parts the format lacks are those of 0001-01-01. Anything else is a `FormatException`.
    static DateTime ParseExact(std::string_view text, std::string_view format);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace runtime
