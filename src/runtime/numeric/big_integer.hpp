// An integer of any size. Values that fit 64 bits are held inline and cost no allocation; larger ones
// share an immutable heap value, so copies are cheap. Division is not offered.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T value) {
        if constexpr (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t))
            _small = static_cast<std::int64_t>(value);
        else
            *this = FromUInt64(static_cast<std::uint64_t>(value));
    }
    /// The value truncated toward zero; NaN or an infinity is an `ArgumentOutOfRangeException`.
    explicit BigInteger(double value);

    static BigInteger FromUInt64(std::uint64_t value);
    /// Decimal digits with an optional sign, white space around them allowed; else a `FormatException`.
    static BigInteger Parse(std::string_view text);
    static std::optional<BigInteger> TryParse(std::string_view text);
    /// From little-endian two's-complement bytes; no bytes give 0.
    static BigInteger FromByteArray(std::span<const std::uint8_t> bytes);

    /// Little-endian two's-complement bytes in the shortest form that keeps the sign: 0 is {00}, 128
    /// is {80 00}, -129 is {7f ff}.
    std::vector<std::uint8_t> ToByteArray() const;
    /// Plain decimal text with a leading "-" when negative.
    std::string ToString() const;
    /// The nearest double; an infinity beyond its range.
    double ToDouble() const;
    explicit operator double() const { return ToDouble(); }
    /// The value when it fits 64 bits.
    std::optional<std::int64_t> TryToInt64() const;

    int Sign() const;
    bool IsZero() const { return !_big && _small == 0; }

    BigInteger operator-() const;
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }

    friend bool operator==(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

    /// Natural logarithm; -infinity for 0 and NaN for a negative value. Exact enough for any size.
    static double Log(const BigInteger& value);
    static double Log(const BigInteger& value, double base);
    static double Log10(const BigInteger& value);
    static BigInteger Abs(const BigInteger& value) { return value.Sign() < 0 ? -value : value; }

    struct Big;

private:
    explicit BigInteger(std::shared_ptr<const Big> big)
        : _big(std::move(big)) {}
    static BigInteger FromBig(const Big& big);

    std::shared_ptr<const Big> _big; // set only for values outside 64 bits
    std::int64_t _small = 0;
};

} // namespace runtime
