/*
 * Does arithmetic, conversions and logarithms on Boost's cpp_int, with a 64-bit fast path. The
 * binary operators first try the inline integers with overflow-checking builtins, and go to
 * cpp_int when an operand is on the heap or the result does not fit. Results computed in cpp_int
 * return through FromBig, which puts them back inline when they fit. Equality and TryToInt64 rely
 * on each number having just one representation.
 */
#include "runtime/numeric/big_integer.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/utf8.hpp"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <iterator>

namespace runtime {

namespace mp = boost::multiprecision;

// Defined here so that the header can do without Boost; it only declares the type.
struct BigInteger::Big {
    mp::cpp_int value;
};

namespace {

const mp::cpp_int kInt64Min(INT64_MIN);
const mp::cpp_int kInt64Max(INT64_MAX);

} // namespace

// Both bounds are inclusive: 2^63 - 1 goes inline, 2^63 to a new heap value. Without this step
// equal numbers could exist in two forms and compare as different.
BigInteger BigInteger::FromBig(const Big& big) {
    if (big.value >= kInt64Min && big.value <= kInt64Max) {
        BigInteger small;
        small._small = big.value.convert_to<std::int64_t>();
        return small;
    }
    return BigInteger(std::make_shared<const Big>(big));
}

// Yields a cpp_int by value, so a heap operand is copied at each use.
#define PETAL_BIG(x) ((x)._big ? (x)._big->value : mp::cpp_int((x)._small))

BigInteger::BigInteger(double value) {
    if (!std::isfinite(value))
        throw ArgumentOutOfRangeException("value", "BigInteger cannot represent infinity or NaN.");
    double whole = std::trunc(value);
    // The upper bound is exclusive because 2^63 is an exact double but one more than int64 holds;
    // -2^63 fits.
    if (whole >= -0x1p63 && whole < 0x1p63)
        _small = static_cast<std::int64_t>(whole);
    else
        *this = FromBig(Big{mp::cpp_int(whole)});
}

BigInteger BigInteger::FromUInt64(std::uint64_t value) {
    return FromBig(Big{mp::cpp_int(value)});
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    text = Utf8::Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // A lone sign is empty by now and is rejected; in "+-5" the second sign fails the digit test.
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    mp::cpp_int value{std::string(text)};
    // Negating in cpp_int lets -2^63 parse although its magnitude exceeds int64; FromBig then
    // stores it inline.
    return FromBig(Big{negative ? mp::cpp_int(-value) : value});
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (auto value = TryParse(text))
        return *value;
    throw FormatException("The value could not be parsed.");
}

BigInteger BigInteger::FromByteArray(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return {};
    mp::cpp_int value;
    mp::import_bits(value, bytes.begin(), bytes.end(), 8, false);
    // A set top bit means negative: {7f ff} is first read as 65407, and subtracting 2^16 gives
    // -129.
    if (bytes.back() & 0x80)
        value -= mp::cpp_int(1) << (8 * bytes.size());
    return FromBig(Big{value});
}

std::vector<std::uint8_t> BigInteger::ToByteArray() const {
    mp::cpp_int value = PETAL_BIG(*this);
    std::vector<std::uint8_t> bytes;
    if (value >= 0) {
        mp::export_bits(value, std::back_inserter(bytes), 8, false);
        // With its top bit set the last byte would read back as negative, so 200 becomes {c8 00}.
        if (bytes.empty() || (bytes.back() & 0x80))
            bytes.push_back(0);
        while (bytes.size() > 1 && bytes.back() == 0 && !(bytes[bytes.size() - 2] & 0x80))
            bytes.pop_back();
        return bytes;
    }
    mp::cpp_int magnitude = -value;
    std::size_t length = (mp::msb(magnitude) + 8) / 8; // bytes of the magnitude
    mp::cpp_int twos = (mp::cpp_int(1) << (8 * length)) - magnitude;
    // The top bit must be set for the bytes to read as negative. For -129 one byte gives 256 - 129
    // = 127, top bit clear, so a second is added: 65536 - 129 = 65407. For -128 one byte gives
    // 128, which is enough.
    if (!mp::bit_test(twos, static_cast<unsigned>(8 * length - 1))) {
        ++length;
        twos = (mp::cpp_int(1) << (8 * length)) - magnitude;
    }
    mp::export_bits(twos, std::back_inserter(bytes), 8, false);
    bytes.resize(length, 0);
    return bytes;
}

std::string BigInteger::ToString() const {
    if (!_big)
        return std::to_string(_small);
    return _big->value.str();
}

double BigInteger::ToDouble() const {
    if (!_big)
        return static_cast<double>(_small);
    return _big->value.convert_to<double>();
}

std::optional<std::int64_t> BigInteger::TryToInt64() const {
    if (_big)
        return std::nullopt;
    return _small;
}

int BigInteger::Sign() const {
    if (_big)
        return _big->value.sign();
    return (_small > 0) - (_small < 0);
}

BigInteger BigInteger::operator-() const {
    // Negating INT64_MIN gives 2^63, which overflows int64, so that case takes the cpp_int path.
    if (!_big && _small != INT64_MIN) {
        BigInteger r;
        r._small = -_small;
        return r;
    }
    return FromBig(Big{-PETAL_BIG(*this)});
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    std::int64_t sum;
    if (!a._big && !b._big && !__builtin_add_overflow(a._small, b._small, &sum))
        return BigInteger(sum);
    return BigInteger::FromBig(BigInteger::Big{PETAL_BIG(a) + PETAL_BIG(b)});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    std::int64_t difference;
    if (!a._big && !b._big && !__builtin_sub_overflow(a._small, b._small, &difference))
        return BigInteger(difference);
    return BigInteger::FromBig(BigInteger::Big{PETAL_BIG(a) - PETAL_BIG(b)});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    std::int64_t product;
    if (!a._big && !b._big && !__builtin_mul_overflow(a._small, b._small, &product))
        return BigInteger(product);
    return BigInteger::FromBig(BigInteger::Big{PETAL_BIG(a) * PETAL_BIG(b)});
}

bool operator==(const BigInteger& a, const BigInteger& b) {
    // Values are normalised: a heap value never fits 64 bits.
    if (!a._big && !b._big)
        return a._small == b._small;
    if (!a._big || !b._big)
        return false;
    return a._big->value == b._big->value;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (!a._big && !b._big)
        return a._small <=> b._small;
    int c = PETAL_BIG(a).compare(PETAL_BIG(b));
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

double BigInteger::Log(const BigInteger& value) {
    int sign = value.Sign();
    if (sign < 0)
        return std::nan("");
    if (sign == 0)
        return -INFINITY;
    if (!value._big)
        return std::log(static_cast<double>(value._small));
    const mp::cpp_int& big = value._big->value;
    auto bits = mp::msb(big);
    // A double reaches to just under 2^1024, so values below 2^1000 convert without becoming
    // infinite.
    if (bits < 1000)
        return std::log(big.convert_to<double>());
    // Keep the top 63 bits and add the logarithm of the dropped power of two.
    auto shift = static_cast<unsigned>(bits - 62);
    // For 2^1000 the shift is 938 and `top` is 2^62, which gives (62 + 938) * ln 2.
    mp::cpp_int top = big >> shift;
    return std::log(top.convert_to<double>()) + static_cast<double>(shift) * std::log(2.0);
}

double BigInteger::Log(const BigInteger& value, double base) {
    return Log(value) / std::log(base);
}

// Divides two rounded logarithms, so an exact power of ten may come out slightly off a whole
// number.
double BigInteger::Log10(const BigInteger& value) {
    return Log(value) / std::log(10.0);
}

#undef PETAL_BIG

} // namespace runtime
