/*
 * Converts numbers to and from text with std::from_chars and std::to_chars, leaving general and
 * fixed floating forms to DecimalDigits. The parsers share ParseWhole, which trims through Prepare
 * and gives no value unless the whole text is used. Integers and round-trip text share RoundTrip.
 */
#include "runtime/text/number_text.hpp"

#include "runtime/text/decimal_digits.hpp"
#include "runtime/text/utf8.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace runtime::NumberText {
namespace {

// Trimmed text without a leading "+" (a "+" before another sign is left, so that it fails).
std::string_view Prepare(std::string_view text) {
    text = Utf8::Trim(text);
    // std::from_chars takes no leading "+", so one is dropped: "+5" becomes "5", while a lone "+"
    // stays and fails in ParseWhole.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Prepare(text);
    if (text.empty())
        return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(text.data(), end, value, std::chars_format::general);
    else
        result = std::from_chars(text.data(), end, value);
    // Reading stops at the first character that does not fit, so "12abc" yields 12 without an
    // error; the end pointer is what refuses it.
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

template <typename T>
std::string RoundTrip(T value) {
    char buffer[64];
    // The longest 64-bit integer takes 20 characters and the longest shortest-form double 24, so
    // the buffer cannot run out.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseWhole<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}
std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseWhole<std::uint64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::string ToString(std::int64_t value) {
    return RoundTrip(value);
}
std::string ToString(std::uint64_t value) {
    return RoundTrip(value);
}

std::string ToString(double value) {
    return DecimalDigits::FromDouble(value).ToGeneral(15);
}
std::string ToString(float value) {
    return DecimalDigits::FromFloat(value).ToGeneral(7);
}

std::string ToRoundTrip(double value) {
    return RoundTrip(value);
}
std::string ToRoundTrip(float value) {
    return RoundTrip(value);
}

std::string ToFixed(double value, int decimals) {
    auto digits = DecimalDigits::FromDouble(value);
    if (!digits.IsFinite())
        return digits.ToGeneral(15);
    // Rounding works on the shortest decimal digits, so 1.005 with two decimals gives "1.01"
    // although its binary value lies just below.
    digits.RoundToDecimals(decimals);
    return digits.ToFixed(decimals, false);
}

} // namespace runtime::NumberText
