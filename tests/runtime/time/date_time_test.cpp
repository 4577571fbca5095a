/*
 * Checks TimeSpan, DateTime and the clocks against tick counts and texts worked out by hand. A
 * tick is 100 ns, so a second is 10,000,000 ticks and a day 864,000,000,000; spans and dates are
 * both counts of ticks, and many checks go down to a single one. Formatting and parsing are
 * compared with dates built from components, so they rest on the calendar tests. The kind travels
 * beside the ticks and takes no part in equality, which is why it is asserted separately.
 */
#include "runtime/errors.hpp"
#include "runtime/time/clock.hpp"
#include "runtime/time/date_time.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace runtime {
namespace {

// The expected count is 864,000,000,000 for the day, 72,000,000,000 for two hours, 1,800,000,000
// for three minutes, 40,000,000 for four seconds and 50,000 for 5 ms. Hours() and its siblings
// give the part left over from the larger units, not the total, and keep the sign of the span.
TEST(TimeSpan, BuildsAndSplitsExactly) {
    auto span = TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Ticks(), 937'840'050'000);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ((-TimeSpan::FromSeconds(90)).ToString(), "-00:01:30");
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90);
    // This is the length of one tick. Because fractions are cut off, a product landing just below
    // 1 would give 0 here.
    EXPECT_EQ(TimeSpan::FromSeconds(1e-7).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-2.00000019).Ticks(), -20'000'001); // truncates toward zero
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    EXPECT_LT(TimeSpan::FromHours(1), TimeSpan::FromMinutes(61));
    // The minimum is -2^63 ticks. Its magnitude does not fit a signed 64-bit integer, so the text
    // cannot come from negating the span first.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpan, RefusesOverflowAndNaN) {
    EXPECT_THROW(TimeSpan::FromDays(1e20), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), ArgumentOutOfRangeException);
    EXPECT_THROW(-TimeSpan::MinValue(), ArgumentOutOfRangeException);
}

TEST(DateTime, ComponentsAcrossCalendarEdges) {
    struct Case {
        int year, month, day;
        int dayOfYear;
        DayOfWeek weekday;
    };
    // Day 60 is 1 March in 1900 (31 + 28 + 1) but 29 February in 2000 (31 + 29), since a century
    // year is a leap year only when 400 divides it.
    const Case cases[] = {
        {1, 1, 1, 1, DayOfWeek::Monday},         {1600, 12, 31, 366, DayOfWeek::Sunday},
        {1900, 3, 1, 60, DayOfWeek::Thursday},   {2000, 2, 29, 60, DayOfWeek::Tuesday},
        {2024, 12, 31, 366, DayOfWeek::Tuesday}, {9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        DateTime d(c.year, c.month, c.day, 13, 14, 15, 16, DateTimeKind::Utc);
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(d.DayOfWeek(), c.weekday);
        EXPECT_EQ(d.Hour(), 13);
        EXPECT_EQ(d.Minute(), 14);
        EXPECT_EQ(d.Second(), 15);
        EXPECT_EQ(d.Millisecond(), 16);
        EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(d.Date(), DateTime(c.year, c.month, c.day));
    }
    // The range ends one tick before the midnight that closes year 9999.
    EXPECT_EQ(DateTime(9999, 12, 31).Add(TimeSpan(TimeSpan::TicksPerDay - 1)).Ticks(), DateTime::MaxTicks);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddTicks(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticUsesTicksOnly) {
    DateTime a(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    DateTime b(2024, 1, 31, 10, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(a, b); // the kind is a label
    // A day the target month lacks becomes that month's last day: 31 January leads to 29 February
    // in 2024 and to 28 February in 2023.
    EXPECT_EQ(a.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(a.AddYears(-1).AddMonths(1).Day(), 28);
    EXPECT_EQ(a.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ((a + TimeSpan::FromHours(15)) - a, TimeSpan::FromHours(15));
    EXPECT_LT(a, a.AddTicks(1));
    // 6e17 ticks survive a round trip exactly.
    const std::int64_t ticks = 638'000'000'123'456'789;
    // A double holds whole numbers exactly only up to 2^53, about 9e15, and near 6.4e17 its steps
    // are 128 ticks wide. Only the added seconds may pass through floating point, not the whole
    // count.
    EXPECT_EQ(DateTime(ticks).AddSeconds(1).AddSeconds(-1).Ticks(), ticks);
    EXPECT_EQ(DateTime::FromFileTimeUtc(0), DateTime(1601, 1, 1));
    // File time counts the same 100 ns ticks from 1601; 134,774 days lie between the two dates,
    // times 864,000,000,000.
    EXPECT_EQ(DateTime(1970, 1, 1).ToFileTimeUtc(), 116'444'736'000'000'000);
}

TEST(DateTime, ClocksGiveUtc) {
    ManualClock clock(DateTime(2030, 5, 6));
    clock.Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(DateTime::UtcNow(clock), DateTime(2030, 5, 6, 0, 5, 0));
    EXPECT_EQ(DateTime::UtcNow(clock).Kind(), DateTimeKind::Utc);
    auto now = DateTime::UtcNow(SystemClock::Instance());
    EXPECT_GT(now.Year(), 2020);
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, FormatsCustomAndStandardPatterns) {
    DateTime d(2024, 3, 9, 17, 5, 7, 25, DateTimeKind::Utc);
    EXPECT_EQ(d.ToString("yyyy_MM_dd_HH_mm_ss"), "2024_03_09_17_05_07");
    EXPECT_EQ(d.ToString("d/M/yy h:m:s tt"), "9/3/24 5:5:7 PM");
    EXPECT_EQ(d.ToString("ddd dddd MMM MMMM"), "Sat Saturday Mar March");
    EXPECT_EQ(d.ToString("HH:mm:ss.fff|ss.FFFF|'quoted' \\d"), "17:05:07.025|07.025|quoted d");
    EXPECT_EQ(d.ToString("o"), "2024-03-09T17:05:07.0250000Z");
    EXPECT_EQ(d.ToString(), "03/09/2024 17:05:07");
    // FFF drops trailing zeros, and when no digit is left the point before it goes as well.
    EXPECT_EQ(DateTime(2024, 3, 9).ToString("ss.FFF"), "00");
    EXPECT_THROW(d.ToString("Q"), FormatException);
}

TEST(DateTime, ParsesExactFormats) {
    struct Case {
        const char* text;
        const char* format;
        DateTime expected;
    };
    // Two-digit years land in different centuries (24 in 2024, 99 in 1999), 12 AM is hour 0, and a
    // format without a date falls back to 1 January of year 1.
    const Case cases[] = {
        {"2024-03-09", "yyyy-MM-dd", DateTime(2024, 3, 9)},
        {"09.03.2024 17:05", "dd.MM.yyyy HH:mm", DateTime(2024, 3, 9, 17, 5, 0)},
        {"9/3/24 5:05 PM", "d/M/yy h:mm tt", DateTime(2024, 3, 9, 17, 5, 0)},
        {"12/31/99 12:00 AM", "MM/dd/yy hh:mm tt", DateTime(1999, 12, 31, 0, 0, 0)},
        {"2024-03-09T17:05:07.25", "yyyy-MM-ddTHH:mm:ss.FFF", DateTime(2024, 3, 9, 17, 5, 7, 250)},
        {"2024-03-09T17:05:07", "s", DateTime(2024, 3, 9, 17, 5, 7)},
        {"Sat, 09 Mar 2024", "ddd, dd MMM yyyy", DateTime(2024, 3, 9)},
        {"17:05", "HH:mm", DateTime(1, 1, 1, 17, 5, 0)},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::TryParseExact(c.text, c.format);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    }
    EXPECT_EQ(DateTime::ParseExact("2024-03-09T17:05:07.0000000Z", "o").Kind(), DateTimeKind::Utc);
    // Each pair breaks one rule, such as a one-digit month for MM, trailing text, or a weekday
    // that contradicts the date. The last has a malformed format, which the Try form also reports
    // as an empty result instead of throwing.
    const char* bad[][2] = {
        {"2024-3-09", "yyyy-MM-dd"},
        {"2024-02-30", "yyyy-MM-dd"},
        {"2024-03-09 ", "yyyy-MM-dd"},
        {"24:00", "HH:mm"},
        {"", "yyyy"},
        {"Fri, 09 Mar 2024", "ddd, dd MMM yyyy"},
        {"13:00 PM", "hh:mm tt"},
        {"2024", "'unclosed"},
    };
    for (auto& b : bad) {
        EXPECT_FALSE(DateTime::TryParseExact(b[0], b[1])) << b[0];
        EXPECT_THROW(DateTime::ParseExact(b[0], b[1]), FormatException) << b[0];
    }
}

} // namespace
} // namespace runtime
