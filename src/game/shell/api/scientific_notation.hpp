// Amount texts: whole numbers in plain decimal digits (no grouping, no suffixes), per-second rates and
// the ranges of random rewards. Numbers never depend on the process locale.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Localization;
}
namespace runtime {
class BigInteger;
}

namespace game::ScientificNotation {

inline constexpr std::string_view MinPlusBody = "{0}+";
inline constexpr std::string_view MinHyphenMaxBody = "{0}-{1}";

/// The whole number of `value`: +infinity is taken as the largest double, then truncated toward zero
/// and held at the 64-bit limits; NaN gives "0".
std::string ToShortString(double value);
std::string ToShortString(const runtime::BigInteger& value);
/// `ToShortString(value)`, "/" and the current text of "timer/s".
std::string ToPerSeconds(const engine::Localization& texts, double value);
/// "{0}+" of `minSum` as written by default (decimals kept) when random, else the whole number.
std::string FormatRewardValue(double minSum, bool hasRandom);
/// "{0}-{1}" of both sums as written by default when random, else the whole number of `minSum`.
std::string FormatRewardValue(double minSum, double maxSum, bool hasRandom);

} // namespace game::ScientificNotation
