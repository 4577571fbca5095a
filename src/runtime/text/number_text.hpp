// Number text that ignores the process locale: "." is always the decimal point. Parsing trims white
// space, takes one optional leading "+" or "-", and must consume the whole text; anything else (an
// empty text, thousands separators, trailing characters, a value out of range) gives no value.
// Floats accept digits with an optional "." and exponent, and "inf"/"nan".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime::NumberText {

std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Plain decimal text.
std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);
inline std::string ToString(std::int32_t value) {
    return ToString(static_cast<std::int64_t>(value));
}
inline std::string ToString(std::uint32_t value) {
    return ToString(static_cast<std::uint64_t>(value));
}

/// The shortest text that reads back to the same value, with "E+XX" exponents from 1e15 for doubles
/// and 1e7 for floats up and below 1e-4; "Infinity", "-Infinity", "NaN".
std::string ToString(double value);
std::string ToString(float value);

/// Round-trip text in plain fixed or scientific form, as `std::to_chars` gives it ("1e+20").
std::string ToRoundTrip(double value);
std::string ToRoundTrip(float value);

/// Exactly `decimals` digits after the point, rounding the shortest form, halves away from zero.
std::string ToFixed(double value, int decimals);

} // namespace runtime::NumberText
