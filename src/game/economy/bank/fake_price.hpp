// The crossed-out "former" price next to a store price: the number in the store's price text,
// multiplied, rounded to a whole number (halves to even) and written back in place of the number, so
// the currency sign and the layout stay the store's.
//
// Reading the number: an optional sign, then digits, points and commas ending in a digit, at least
// three characters; spaces (also no-break and thin ones) count only between digits, as grouping.
// With both separators the later one is the decimal point; a separator that occurs more than once is
// grouping; a lone comma before exactly three final digits is grouping, otherwise a decimal comma.
// Writing it: grouping by "," and two decimals (invariant English), no currency symbol.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::FakePriceText {

/// The first number of `priceText` as it stands in the text; none when there is none.
std::optional<std::string_view> FindNumber(std::string_view priceText);
/// The value of a found number; none when it does not read as one.
std::optional<double> ParseNumber(std::string_view number);
/// Grouping by "," and two decimals; a negative amount in parentheses.
std::string FormatAmount(double amount);
/// `priceText` with every occurrence of its number replaced by the multiplied, rounded amount; ""
/// when the text holds no usable number.
std::string Build(const std::string& priceText, double multiplier);

} // namespace game::FakePriceText
