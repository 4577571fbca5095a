/*
 * Turns numbers into a sign, trimmed digits and a point position, then rounds and writes them as
 * text. The `From*` functions build the value, `RoundAt` does the rounding for both public forms,
 * and the `To*` functions lay out the digits. The writers cut or pad with zeros and do not round,
 * so callers round first. The functions that change digits trim trailing zeros again and set a
 * rounded-away value's exponent to 0.
 */
#include "runtime/text/decimal_digits.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace runtime {
namespace {

// Kept generic so that a float is printed from its own shortest digits: 0.1f gives the digit 1,
// where widening it to double first would give a long tail.
template <typename T>
DecimalDigits FromFloating(T value) {
    DecimalDigits d;
    if (std::isnan(value)) {
        d.kind = DecimalDigits::Kind::NaN;
        return d;
    }
    if (std::isinf(value)) {
        d.kind = value > 0 ? DecimalDigits::Kind::PositiveInfinity : DecimalDigits::Kind::NegativeInfinity;
        return d;
    }
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    char buffer[64];
    // Without a precision, `to_chars` writes the shortest text that reads back as the same value:
    // 2.675 becomes "2.675e+00", hence digits 2675 and exponent 0.
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const char* p = buffer;
    for (; p < result.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    int exp = 0;
    if (p < result.ptr) {
        ++p;
        bool minus = *p == '-';
        // `from_chars` does not accept a leading '+', so the sign is skipped by hand.
        if (*p == '-' || *p == '+')
            ++p;
        std::from_chars(p, result.ptr, exp);
        if (minus)
            exp = -exp;
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    // Scientific text has one digit before the point and this form has none: 2.675 is 0.2675 times
    // 10 to the 1.
    d.exponent = exp + 1;
    return d;
}

} // namespace

DecimalDigits DecimalDigits::FromDouble(double value) {
    return FromFloating(value);
}

DecimalDigits DecimalDigits::FromFloat(float value) {
    return FromFloating(value);
}

DecimalDigits DecimalDigits::FromInt(std::int64_t value) {
    // Unsigned negation keeps the most negative value exact.
    auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FromUInt(magnitude, value < 0);
}

DecimalDigits DecimalDigits::FromUInt(std::uint64_t value, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    if (value == 0)
        return d;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    d.digits.assign(buffer, result.ptr);
    // Taken before the zeros are trimmed, because they still count as places: 1200 becomes digits
    // 12 with exponent 4.
    d.exponent = static_cast<int>(d.digits.size());
    while (d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keeps the first `keep` digits, judging only the next one. With `keep` 0 a value can still round
// up to a single 1: 0.5 to no decimals gives 1.
void DecimalDigits::RoundAt(int keep) {
    if (!IsFinite() || keep >= static_cast<int>(digits.size()))
        return;
    // The cut lies at least one place above the first digit, so the value is under a tenth of the
    // last kept unit and becomes zero.
    if (keep < 0) {
        digits.clear();
        exponent = 0;
        return;
    }
    bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // All kept digits were nines, so the number grows a place: 9.996 to two decimals goes from
        // 999 to 1000 with exponent 2, then trims to 1, which is 10.
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        exponent = 0;
}

void DecimalDigits::RoundToDecimals(int decimals) {
    // `exponent` counts the digits before the point, so 2.675 (exponent 1) to two decimals keeps
    // three digits and gives 268.
    RoundAt(exponent + decimals);
}

void DecimalDigits::RoundToSignificant(int count) {
    RoundAt(count);
}

std::string DecimalDigits::IntegerDigits() const {
    if (exponent <= 0)
        return {};
    std::string out = digits.substr(0, static_cast<std::size_t>(exponent));
    // Puts back trimmed zeros: digits 12 with exponent 4 give "1200".
    out.resize(static_cast<std::size_t>(exponent), '0');
    return out;
}

std::string DecimalDigits::FractionDigits(int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // Negative for the zeros right after the point: 0.05 has digit 5 and exponent -1, so two
        // places read positions -1 and 0 and give "05".
        int at = exponent + i;
        out += (at >= 0 && at < static_cast<int>(digits.size())) ? digits[static_cast<std::size_t>(at)] : '0';
    }
    return out;
}

// Does not look at `kind`; NaN and the infinities have no digits and must be handled by the
// caller.
std::string DecimalDigits::ToFixed(int decimals, bool grouping) const {
    std::string out = ShowsMinus() ? "-" : "";
    std::string whole = IntegerDigits();
    if (whole.empty())
        whole = "0";
    if (grouping) {
        std::string grouped;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before
            // the 2 and one before the 5.
            if (i > 0 && (whole.size() - i) % 3 == 0)
                grouped += ',';
            grouped += whole[i];
        }
        whole = grouped;
    }
    out += whole;
    if (decimals > 0)
        out += '.' + FractionDigits(decimals);
    return out;
}

std::string DecimalDigits::ToScientific(int decimals, char e, int exponentDigits, bool alwaysSign) const {
    std::string out = ShowsMinus() ? "-" : "";
    out += digits.empty() ? '0' : digits[0];
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i)
            out += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    }
    // One less than `exponent`, as one digit stands before the point: 1500 has exponent 4 and is
    // written as 1.5 with power 3.
    int exp = digits.empty() ? 0 : exponent - 1;
    out += e;
    if (exp < 0)
        out += '-';
    else if (alwaysSign)
        out += '+';
    std::string number = std::to_string(std::abs(exp));
    if (static_cast<int>(number.size()) < exponentDigits)
        number.insert(0, static_cast<std::size_t>(exponentDigits) - number.size(), '0');
    return out + number;
}

std::string DecimalDigits::ToGeneral(int scientificFrom) const {
    switch (kind) {
    case Kind::NaN:
        return "NaN";
    case Kind::PositiveInfinity:
        return "Infinity";
    case Kind::NegativeInfinity:
        return "-Infinity";
    case Kind::Finite:
        break;
    }
    if (digits.empty())
        return "0";
    int exp = exponent - 1;
    if (exp >= scientificFrom || exp < -4)
        return ToScientific(static_cast<int>(digits.size()) - 1, 'E', 2, true);
    // Just enough decimals to show every digit: 12.5 has three digits and exponent 2, so one; 1200
    // gives -2, so none.
    int decimals = static_cast<int>(digits.size()) - exponent;
    return ToFixed(decimals > 0 ? decimals : 0, false);
}

} // namespace runtime
