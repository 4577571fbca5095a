// A number as sign, decimal digits and the position of the decimal point, the common ground of the
// number formatters. Doubles and floats enter as their shortest round-trip digits, so 2.675 is the
// digits 2675 and rounds to 2.68. Rounding goes half away from zero.
#pragma once

#include <cstdint>
#include <string>

namespace runtime {

struct DecimalDigits {
    enum class Kind { Finite, PositiveInfinity, NegativeInfinity, NaN };

    Kind kind = Kind::Finite;
    bool negative = false;
    /// Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    /// The value is 0.digits times 10 to this power: the count of digits before the point.
    int exponent = 0;

    static DecimalDigits FromDouble(double value);
    static DecimalDigits FromFloat(float value);
    static DecimalDigits FromInt(std::int64_t value);
    static DecimalDigits FromUInt(std::uint64_t value, bool negative = false);

    bool IsFinite() const { return kind == Kind::Finite; }
    bool IsZero() const { return digits.empty(); }
    /// Negative and not zero, so that "-0" is never written.
    bool ShowsMinus() const { return negative && !digits.empty(); }

    void Scale(int powerOfTen) {
        if (!digits.empty())
            exponent += powerOfTen;
    }
    /// Keeps `decimals` digits after the point (may be negative).
    void RoundToDecimals(int decimals);
    /// Keeps `count` significant digits.
    void RoundToSignificant(int count);

    /// The digits before the point, without leading zeros ("" for a value below 1).
    std::string IntegerDigits() const;
    /// Exactly `count` digits after the point.
    std::string FractionDigits(int count) const;

    /// Fixed text: optional "-", the integer digits ("0" when none, grouped by 3 with "," when asked),
    /// and "." with `decimals` digits when `decimals` > 0. Round first.
    std::string ToFixed(int decimals, bool grouping) const;
    /// Shortest general text; scientific ("1.5E+15") when the exponent reaches `scientificFrom` or
    /// falls below -4.
    std::string ToGeneral(int scientificFrom) const;
    /// d.ddd followed by "E" or "e", a sign and at least `exponentDigits` digits.
    std::string ToScientific(int decimals, char e, int exponentDigits, bool alwaysSign) const;

private:
    void RoundAt(int keep);
};

} // namespace runtime
