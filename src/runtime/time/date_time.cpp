/*
 * Implements dates as a count of 100-nanosecond ticks from 0001-01-01 plus a kind. DateToTicks and
 * TimeToTicks turn checked components into ticks, and ToCivil turns ticks back into year, month
 * and day whenever a calendar field is needed. Formatting and parsing share one path: Expand
 * replaces a standard letter by its pattern and Tokenize cuts the pattern into pieces, which
 * ToString writes out and TryParseExact matches against the text. Arithmetic works on the ticks
 * and keeps the kind.
 */
#include "runtime/time/date_time.hpp"

#include "runtime/errors.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace runtime {
namespace {

// Entry m holds the days before month m + 1, so neighbouring entries differ by a month's length:
// entry 2 minus entry 1 is 59 - 31 = 28 for February.
constexpr std::array<int, 13> kDaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Leap days included: 400 * 365 + 97, and below 100 * 365 + 24 and 4 * 365 + 1.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

[[noreturn]] void BadComponents() {
    throw ArgumentOutOfRangeException(
        "", "Year, Month, and Day parameters describe an un-representable DateTime.");
}

std::int64_t DateToTicks(int year, int month, int day) {
    // Must come first: month indexes the tables below, and IsLeapYear would throw its own
    // exception for a bad year.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        BadComponents();
    const auto& days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[static_cast<std::size_t>(month)] - days[static_cast<std::size_t>(month) - 1])
        BadComponents();
    // Counts the full years before this one, with their leap days. For 2000-03-01, y is 1999:
    // 729635 + 499 - 19 + 4 = 730119, plus 60 days for January and February, gives day 730179.
    std::int64_t y = year - 1;
    std::int64_t n =
        y * 365 + y / 4 - y / 100 + y / 400 + days[static_cast<std::size_t>(month) - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    // Seconds end at 59, so a leap second is refused.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw ArgumentOutOfRangeException("",
                                          "Hour, Minute, and Second parameters describe an un-representable "
                                          "DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear; // 1-based
};

// Inverts DateToTicks by taking off 400-, 100-, 4- and 1-year blocks in turn. For 2000-12-31, n is
// 730484: four 400-year blocks leave 146096, three centuries leave 36524, 24 four-year blocks
// leave 1460 and three years leave 365. That makes year 1600 + 300 + 96 + 3 + 1 = 2000, day 366.
Civil ToCivil(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // The last day of a 400-year block divides to 4, because the block is one day longer than four
    // centuries. It belongs to the fourth century, index 3.
    if (y100 == 4)
        y100 = 3;
    n -= y100 * kDaysPer100Years;
    int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    // The same on the last day of a leap year, where 1460 / 365 is 4.
    if (y1 == 4)
        y1 = 3;
    n -= y1 * 365;
    Civil c{};
    c.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    c.dayOfYear = n + 1;
    const auto& days = DateTime::IsLeapYear(c.year) ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    // Ends by m = 12, since n is at most 364, or 365 in a leap year, and the last entry is one
    // more.
    while (n >= days[static_cast<std::size_t>(m)])
        ++m;
    c.month = m;
    c.day = n - days[static_cast<std::size_t>(m) - 1] + 1;
    return c;
}

// Indexed by the DayOfWeek value, so Sunday must stay first.
constexpr std::array<const char*, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// Expands a standard one-letter format to its pattern; other formats stay.
std::string_view Expand(std::string_view format) {
    // A single character is taken as a standard format. To use one pattern letter alone, write
    // "%d": two characters pass through here and Tokenize drops the "%".
    if (format.size() != 1)
        return format;
    switch (format[0]) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        // The Z is quoted and so a plain literal: it is written whatever the kind, and parsing it
        // leaves the kind Unspecified, unlike the K of "o".
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    default:
        throw FormatException("Input string was not in a correct format.");
    }
}

// One piece of a pattern: a run of one pattern letter, or literal text.
struct Piece {
    char letter; // 0 for a literal
    int count;
    std::string literal;
};

bool IsPatternLetter(char c) {
    switch (c) {
    case 'd':
    case 'f':
    case 'F':
    case 'h':
    case 'H':
    case 'K':
    case 'm':
    case 'M':
    case 's':
    case 't':
    case 'y':
        return true;
    default:
        return false;
    }
}

std::vector<Piece> Tokenize(std::string_view format) {
    std::vector<Piece> pieces;
    // Joins neighbouring literals into one piece, so "\\a\\b" yields a single literal "ab".
    auto literal = [&](std::string_view text) {
        if (!pieces.empty() && pieces.back().letter == 0)
            pieces.back().literal += text;
        else
            pieces.push_back({0, 0, std::string(text)});
    };
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        // Dropped in front of anything else; as the last character it falls through and becomes
        // literal text.
        if (c == '%' && i + 1 < format.size()) {
            ++i;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= format.size())
                throw FormatException("Input string was not in a correct format.");
            literal(format.substr(i + 1, 1));
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            // The quoted part runs to the next quote of the same sort, so the other quote and a
            // backslash are plain text inside it.
            auto end = format.find(c, i + 1);
            if (end == std::string_view::npos)
                throw FormatException("Input string was not in a correct format.");
            literal(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (IsPatternLetter(c)) {
            std::size_t j = i;
            // The run length is the field's width: "yyyyMMdd" becomes y with 4, M with 2 and d
            // with 2.
            while (j < format.size() && format[j] == c)
                ++j;
            int count = static_cast<int>(j - i);
            // A second has seven decimal places of ticks, so a longer fraction has no digits to
            // show.
            if (((c == 'f' || c == 'F') && count > 7) || (c == 'K' && count > 1))
                throw FormatException("Input string was not in a correct format.");
            pieces.push_back({c, count, {}});
            i = j;
            continue;
        }
        literal(format.substr(i, 1));
        ++i;
    }
    return pieces;
}

// Pads but never cuts: 2024 at width 3 stays "2024". Expects a value that is not negative, as
// zeros would go in front of the sign.
std::string Padded(long long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

// Folds ASCII letters only, which is enough for the English names and AM/PM it is used with.
bool StartsWithIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char a = text[i];
        char b = word[i];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a + 32);
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b + 32);
        if (a != b)
            return false;
    }
    return true;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(ticks)
    , _kind(kind) {
    // Throwing here means no DateTime exists with ticks outside the range, which ToCivil depends
    // on.
    if (ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException("ticks", "Ticks must be between DateTime.MinValue.Ticks and "
                                                   "DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day))
    , _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond))
    , _kind(kind) {}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // Checked before the table is indexed; IsLeapYear checks the year.
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    const auto& days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[static_cast<std::size_t>(month)] - days[static_cast<std::size_t>(month) - 1];
}

// The calendar fields are not stored, so each of these getters repeats the whole conversion.
int DateTime::Year() const {
    return ToCivil(_ticks).year;
}
int DateTime::Month() const {
    return ToCivil(_ticks).month;
}
int DateTime::Day() const {
    return ToCivil(_ticks).day;
}
int DateTime::DayOfYear() const {
    return ToCivil(_ticks).dayOfYear;
}

runtime::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, hence the + 1 with Sunday as 0. For 2000-01-01, (730119 + 1)
    // % 7 is 6, Saturday.
    return static_cast<runtime::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t ticks;
    // The built-in reports a sum that does not fit 64 bits, which plain signed addition would make
    // undefined. The span may be negative, so both ends of the range are tested.
    if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks) || ticks < 0 || ticks > MaxTicks)
        throw ArgumentOutOfRangeException("value",
                                          "The added or subtracted value results in an un-representable "
                                          "DateTime.");
    return DateTime(ticks, _kind);
}

DateTime DateTime::AddMonths(int months) const {
    // Also keeps the sum below well inside an int.
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    Civil c = ToCivil(_ticks);
    // Counts months from zero: 2024-01-31 plus 1 is 24288 + 0 + 1 = 24289, which splits into year
    // 2024 and month 2.
    int total = c.year * 12 + (c.month - 1) + months;
    int year = total / 12;
    int month = total % 12 + 1;
    // Must precede the use of month: a negative total gives a month of 1 or less, but its year is
    // then below 1 and is refused here.
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("months", "The added or subtracted value results in an "
                                                    "un-representable DateTime.");
    // A day the target month lacks becomes its last one, so January 31 gives February 29 in 2024.
    // Adding one month twice can thus differ from adding two at once.
    int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

std::int64_t DateTime::ToFileTimeUtc() const {
    // File times use the same tick size from a later start, so the offset is the whole conversion.
    // The kind is not consulted, and local ticks would be taken as they stand.
    if (_ticks < FileTimeOffset)
        throw ArgumentOutOfRangeException("fileTime", "Not a valid Win32 FileTime.");
    return _ticks - FileTimeOffset;
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    // Subtracts from the limit instead of adding to the argument, so a huge value cannot overflow
    // before it is refused.
    if (fileTime < 0 || fileTime > MaxTicks - FileTimeOffset)
        throw ArgumentOutOfRangeException("fileTime", "Not a valid Win32 FileTime.");
    return DateTime(fileTime + FileTimeOffset, DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    return ToString("G");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty())
        format = "G";
    // Converted once for the whole text and reused by the date pieces.
    Civil c = ToCivil(_ticks);
    std::string out;
    for (const auto& p : Tokenize(Expand(format))) {
        switch (p.letter) {
        case 0:
            out += p.literal;
            break;
        case 'd':
            if (p.count >= 4)
                out += kDayNames[static_cast<std::size_t>(DayOfWeek())];
            else if (p.count == 3)
                out += std::string(kDayNames[static_cast<std::size_t>(DayOfWeek())]).substr(0, 3);
            else
                out += Padded(c.day, p.count);
            break;
        case 'M':
            if (p.count >= 4)
                out += kMonthNames[static_cast<std::size_t>(c.month) - 1];
            else if (p.count == 3)
                out += std::string(kMonthNames[static_cast<std::size_t>(c.month) - 1]).substr(0, 3);
            else
                out += Padded(c.month, p.count);
            break;
        case 'y':
            // One or two letters show the last two digits: 2005 gives "5" for "y" and "05" for
            // "yy". Longer runs show the whole year.
            out += p.count <= 2 ? Padded(c.year % 100, p.count) : Padded(c.year, p.count);
            break;
        case 'h': {
            // Midnight and noon both leave 0 and are written as 12.
            int h = Hour() % 12;
            out += Padded(h == 0 ? 12 : h, std::min(p.count, 2));
            break;
        }
        case 'H':
            out += Padded(Hour(), std::min(p.count, 2));
            break;
        case 'm':
            out += Padded(Minute(), std::min(p.count, 2));
            break;
        case 's':
            out += Padded(Second(), std::min(p.count, 2));
            break;
        case 'f':
        case 'F': {
            // Padding to seven digits first gives every digit its place: 5000 ticks become
            // "0005000", so "fff" shows "000". The rest is cut off, not rounded.
            std::string digits =
                Padded(_ticks % TimeSpan::TicksPerSecond, 7).substr(0, static_cast<std::size_t>(p.count));
            if (p.letter == 'F') {
                while (!digits.empty() && digits.back() == '0')
                    digits.pop_back();
                // With no fraction digits left, a point already written goes too: "ss.FFF" at
                // exactly 5 seconds gives "05".
                if (digits.empty() && !out.empty() && out.back() == '.')
                    out.pop_back();
            }
            out += digits;
            break;
        }
        case 't':
            out += std::string(Hour() < 12 ? "AM" : "PM").substr(0, p.count == 1 ? 1 : 2);
            break;
        case 'K':
            if (_kind == DateTimeKind::Utc)
                out += 'Z';
            break;
        }
    }
    return out;
}

// Moves `at` through the text piece by piece and gives up at the first mismatch. Fields the format
// lacks keep their defaults, 0001-01-01 at midnight, and a repeated field takes its last value.
// The text is not trimmed.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    std::vector<Piece> pieces;
    // A bad format gives no value here, just as bad text does.
    try {
        pieces = Tokenize(Expand(format));
    } catch (const FormatException&) {
        return std::nullopt;
    }
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0; // ticks within the second
    int pm = -1;               // -1 no designator, 0 AM, 1 PM
    bool twelveHour = false;
    int weekday = -1;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::size_t at = 0;

    // Reads between `min` and `max` digits.
    auto number = [&](int min, int max, int& value) {
        int count = 0;
        value = 0;
        // Takes as many digits as allowed, even when fewer would do: with "Md", the text "111"
        // reads as month 11, day 1.
        while (count < max && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        return count >= min;
    };
    auto name = [&](const auto& names, bool abbreviated, int& index) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string word = names[i];
            if (abbreviated)
                word = word.substr(0, 3);
            // `at` grows only by matched text, so it never passes the end and substr cannot throw.
            if (StartsWithIgnoreCase(text.substr(at), word)) {
                at += word.size();
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    };

    for (const auto& p : pieces) {
        bool ok = true;
        int n = p.count;
        switch (p.letter) {
        case 0:
            ok = text.substr(at, p.literal.size()) == p.literal;
            at += ok ? p.literal.size() : 0;
            break;
        case 'd':
            if (n >= 3)
                ok = name(kDayNames, n == 3, weekday);
            else
                ok = number(n, 2, day);
            break;
        case 'M':
            if (n >= 3) {
                ok = name(kMonthNames, n == 3, month);
                // Names are indexed from 0, months from 1.
                ++month;
            } else {
                ok = number(n, 2, month);
            }
            break;
        case 'y':
            if (n <= 2) {
                ok = number(n, 2, year);
                // Two-digit years split at 50: 49 becomes 2049 and 50 becomes 1950.
                year += year < 50 ? 2000 : 1900;
            } else {
                // "yyy" takes three or four digits; longer runs need exactly their own number.
                ok = number(n == 3 ? 3 : n, n == 3 ? 4 : n, year);
            }
            break;
        case 'h':
            twelveHour = true;
            ok = number(std::min(n, 2), 2, hour);
            break;
        case 'H':
            ok = number(std::min(n, 2), 2, hour);
            break;
        case 'm':
            ok = number(std::min(n, 2), 2, minute);
            break;
        case 's':
            ok = number(std::min(n, 2), 2, second);
            break;
        case 'f':
        case 'F': {
            int value = 0;
            std::size_t start = at;
            // "f" needs exactly n digits, while "F" takes up to n, even none.
            ok = number(p.letter == 'f' ? n : 0, n, value);
            int digits = static_cast<int>(at - start);
            std::int64_t ticks = value;
            // Scales by the digits read, leading zeros included: "25" becomes 2,500,000 ticks and
            // "05" becomes 500,000.
            for (int i = digits; i < 7; ++i)
                ticks *= 10;
            fraction = ticks;
            break;
        }
        case 't': {
            std::string_view rest = text.substr(at);
            std::size_t length = n == 1 ? 1 : 2;
            if (StartsWithIgnoreCase(rest, std::string("AM").substr(0, length)))
                pm = 0;
            else if (StartsWithIgnoreCase(rest, std::string("PM").substr(0, length)))
                pm = 1;
            else
                ok = false;
            at += ok ? length : 0;
            break;
        }
        case 'K':
            // Optional: without a "Z" the piece still matches and the kind stays Unspecified.
            if (at < text.size() && text[at] == 'Z') {
                kind = DateTimeKind::Utc;
                ++at;
            }
            break;
        }
        if (!ok)
            return std::nullopt;
    }
    // Text left over after the last piece is a mismatch.
    if (at != text.size())
        return std::nullopt;
    if (twelveHour || pm >= 0) {
        // Hours run from 1 to 12 with "h". A designator beside "H" still allows 0 but refuses 13
        // and above.
        if (hour > 12 || (twelveHour && hour == 0))
            return std::nullopt;
        if (pm >= 0)
            hour = hour % 12 + (pm == 1 ? 12 : 0);
    }
    // Year and month are tested before DaysInMonth, which would throw on them. The time fields
    // come from digits and cannot be negative, so upper limits suffice, and the conversions below
    // then get valid components.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    DateTime result(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0) + fraction, kind);
    // A weekday name sets nothing; it must agree with the date, so "Mon" before a Tuesday's date
    // is refused.
    if (weekday >= 0 && static_cast<int>(result.DayOfWeek()) != weekday)
        return std::nullopt;
    return result;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    // A malformed format ends in the same exception as unmatched text, since both arrive here as
    // no value.
    if (auto result = TryParseExact(text, format))
        return *result;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

} // namespace runtime
