// How analytics write numbers and flags, independent of the process locale.
#pragma once

#include <string>

namespace game::AnalyticsFormats {

/// A whole number, halves rounded away from zero (35.5 -> "36", -2.5 -> "-3").
std::string Rounded(double value);
/// A whole number of seconds, halves rounded to even (4.5 -> "4", 5.5 -> "6").
std::string RoundedToEven(float value);
/// The shortest text that reads back as the same float, with a "." decimal point.
std::string Amount(float value);
/// Fixed with two decimals ("20.00").
std::string TwoDecimals(double value);
/// "True" or "False".
std::string Bool(bool value);

} // namespace game::AnalyticsFormats
