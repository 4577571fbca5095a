// Duration texts with at most two units ("1d 1h", "2h", "1m 30s") in the localized units "timer/d",
// "timer/h", "timer/m" and "timer/s", "∞" for the largest float or double, and minute clocks.
// Each call looks up the four unit terms once.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Localization;
}
namespace runtime {
class TimeSpan;
}

namespace game::TimeExtensions {

inline constexpr int Minute = 60;
inline constexpr int Hour = 3600;
inline constexpr int Day = 86400;
inline constexpr std::string_view CommonDay = "timer/d";
inline constexpr std::string_view CommonHour = "timer/h";
inline constexpr std::string_view CommonMinute = "timer/m";
inline constexpr std::string_view CommonSecond = "timer/s";
inline constexpr std::string_view InfinitiveSign = "\u221E";

/// "∞" for exactly the largest finite value, else the two-unit text of the seconds rounded to whole
/// milliseconds (halves away from zero). A duration beyond the span range, or NaN, throws.
std::string SecondsToTime(const engine::Localization& texts, float seconds, bool canBeShort);
std::string SecondsToTime(const engine::Localization& texts, double seconds, bool canBeShort);
/// As `SecondsToTime` with `canBeShort`.
std::string SecondsToLocalizedTime(const engine::Localization& texts, float seconds);
std::string SecondsToLocalizedTime(const engine::Localization& texts, double seconds);

/// Days and hours from a day on; hours and minutes from an hour; minutes and seconds from a minute;
/// else seconds. With `canBeShort` a whole number of hours (or minutes) drops the second unit.
std::string ToFormattedString(const engine::Localization& texts, runtime::TimeSpan span, bool canBeShort);
std::string ToLocalizedFormattedString(const engine::Localization& texts, runtime::TimeSpan span,
                                       bool canBeShort);

/// "mm:ss" of the whole seconds (minutes at least two digits, not capped).
std::string SecondsToMinutes(float seconds);
/// "m:ss".
std::string SecondsToMinutesNoZeroMin(float seconds);
/// "{minutes} {timer/m}" of the whole minutes.
std::string SecondsToLocalizedMinutes(const engine::Localization& texts, float seconds);
std::string MinutesToLocalizedMinutes(const engine::Localization& texts, int minutes);

} // namespace game::TimeExtensions
