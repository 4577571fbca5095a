/*
 * Turns a price text into the same text with a multiplied whole amount. Build drives the steps:
 * FindNumber cuts the number out as a view, ParseNumber reads it as a double, and FormatAmount
 * writes the rounded product. If there is no usable number or the product is not finite, the
 * result is an empty string. Nothing is kept between calls, and spaces are recognized by their
 * UTF-8 bytes.
 */
#include "game/economy/bank/fake_price.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace game::FakePriceText {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The byte length of a space character at `i` (ASCII white space, no-break, narrow no-break or thin
/// space), 0 for anything else.
std::size_t SpaceLength(std::string_view s, std::size_t i) {
    // Where char is signed, bytes above 0x7F would be negative and never equal 0xC2 or 0xE2
    // without this cast.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
        return 1;
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0)
        return 2;
    if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80) {
        const auto d = static_cast<unsigned char>(s[i + 2]);
        if (d == 0xAF || d == 0x89)
            return 3;
    }
    return 0;
}

/// The end of the longest number that starts with a digit at `i`, and its length in characters;
/// the number ends at its last digit.
std::size_t ScanFrom(std::string_view s, std::size_t i, std::size_t& characters) {
    std::size_t end = i;
    std::size_t count = 0;
    // The count as of the last digit, so trailing separators are left out: "5.99." gives four
    // characters and ends after the second 9.
    std::size_t countAtEnd = 0;
    std::size_t j = i;
    while (j < s.size()) {
        const char c = s[j];
        if (IsDigit(c)) {
            ++j;
            ++count;
            end = j;
            countAtEnd = count;
        } else if (c == ',' || c == '.') {
            ++j;
            ++count;
        } else if (std::size_t space = SpaceLength(s, j);
                   space && IsDigit(s[j - 1]) && j + space < s.size() && IsDigit(s[j + space])) {
            // A space of two or three bytes still counts as one character. Looking at s[j - 1] is
            // possible because the scan starts on a digit.
            j += space;
            ++count;
        } else {
            break;
        }
    }
    characters = countAtEnd;
    return end;
}

} // namespace

std::optional<std::string_view> FindNumber(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::size_t digits = i;
        if ((s[i] == '+' || s[i] == '-') && i + 1 < s.size())
            digits = i + 1;
        if (!IsDigit(s[digits]))
            continue;
        std::size_t characters = 0;
        const std::size_t end = ScanFrom(s, digits, characters);
        // The sign is not counted: "-12" has two characters and is passed over, while "-1.5" has
        // three and is returned with its sign.
        if (characters >= 3)
            return s.substr(i, end - i);
    }
    return std::nullopt;
}

std::optional<double> ParseNumber(std::string_view number) {
    std::string text;
    text.reserve(number.size());
    std::size_t commas = 0, points = 0, lastComma = 0, lastPoint = 0;
    for (std::size_t i = 0; i < number.size();) {
        if (std::size_t space = SpaceLength(number, i)) {
            i += space;
            continue;
        }
        if (number[i] == ',') {
            ++commas;
            lastComma = text.size();
        } else if (number[i] == '.') {
            ++points;
            lastPoint = text.size();
        }
        text += number[i++];
    }
    // Decide which separator, if any, is the decimal point; every other one is grouping.
    char decimal = 0;
    // "1.299,00" has its comma last and reads as 1299; "4,99" reads as 4.99; "1,299" has three
    // digits after its lone comma and reads as 1299; "1.234.567" has no decimal sign. A lone point
    // is always decimal, so "1.299" stays 1.299.
    if (commas && points)
        decimal = lastComma > lastPoint ? ',' : '.';
    else if (points == 1)
        decimal = '.';
    else if (commas == 1 && text.size() - lastComma - 1 != 3)
        decimal = ',';
    // The decimal sign may occur only once, so "1,234.5.6" gives no value.
    if ((decimal == ',' && commas > 1) || (decimal == '.' && points > 1))
        return std::nullopt;
    std::string plain;
    plain.reserve(text.size());
    // from_chars accepts a leading minus but no plus, and only a point as decimal sign, whatever
    // the locale.
    for (char c : text) {
        if (c == decimal)
            plain += '.';
        else if (c != ',' && c != '.' && c != '+')
            plain += c;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

// The amount must be finite: an infinity is written without a point, and the substr at the missing
// position would throw.
std::string FormatAmount(double amount) {
    const bool negative = amount < 0;
    // The largest double has 309 digits before the point, so the point and two decimals still fit.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(amount), std::chars_format::fixed, 2);
    if (error != std::errc())
        return {};
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // 1234567 has seven digits, so commas go in at i = 1 and i = 4: "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += ',';
        out += whole[i];
    }
    out += digits.substr(point);
    return negative ? "(" + out + ")" : out;
}

std::string Build(const std::string& priceText, double multiplier) {
    const auto number = FindNumber(priceText);
    if (!number || number->empty())
        return {};
    const auto value = ParseNumber(*number);
    if (!value)
        return {};
    // For "$4.99" and a multiplier of 2 the product 9.98 rounds to 10, and the text becomes
    // "$10.00".
    const double rounded = std::nearbyint(*value * multiplier);
    if (!std::isfinite(rounded))
        return {};
    const std::string replacement = FormatAmount(rounded);
    const std::string match(*number);
    std::string out;
    std::size_t from = 0;
    // The search goes on behind the replaced piece of the source text, so a replacement is never
    // searched itself. The match is not empty, so each round moves forward.
    for (std::size_t at = priceText.find(match); at != std::string::npos; at = priceText.find(match, from)) {
        out.append(priceText, from, at - from);
        out += replacement;
        from = at + match.size();
    }
    out.append(priceText, from);
    return out;
}

} // namespace game::FakePriceText
