/*
 * Turns numbers into text for reports: whole numbers are rounded first and printed as integers,
 * while decimals go through std::to_chars, which ignores the locale, so 1.5 keeps its point
 * everywhere.
 */
#include "game/monetization/analytics/analytics_formats.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game::AnalyticsFormats {

std::string Rounded(double value) {
    return std::to_string(std::llround(value));
}

std::string RoundedToEven(float value) {
    // `nearbyint` follows the default rounding mode, which rounds halves to even.
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(value))));
}

std::string Amount(float value) {
    char buffer[64];
    // With no format given, the shorter of plain and exponent notation is chosen, so 0.1 stays
    // "0.1" but a very large amount can come out like "1e+10".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string TwoDecimals(double value) {
    char buffer[64];
    // The fixed format rules out an exponent: 1234567.5 gives "1234567.50".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

} // namespace game::AnalyticsFormats
