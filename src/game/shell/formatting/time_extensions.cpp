/*
 * Turns seconds or time spans into display text in two ways. Texts with unit names round the
 * seconds to a span, and `TwoUnits` then shows the largest unit that fits with the next one below
 * it. Texts in minutes use `Split`, which cuts off the fraction instead. The largest float or
 * double stands for endless time and is caught before a span is made, since it would not fit into
 * one.
 */
#include "game/shell/api/time_extensions.hpp"

#include "engine/text/localization.hpp"
#include "runtime/text/format.hpp"
#include "runtime/time/time_span.hpp"

#include <cmath>
#include <limits>

namespace game::TimeExtensions {
namespace {

// Whole milliseconds, halves away from zero; NaN and spans out of range throw in the span.
runtime::TimeSpan RoundedSpan(double seconds) {
    // Rounding comes before the unit is chosen: 59.9996 seconds become 60000 milliseconds and so
    // show as one minute, not as 59 seconds.
    return runtime::TimeSpan::FromMilliseconds(std::round(seconds * 1000.0));
}

std::string TwoUnits(const engine::Localization& texts, runtime::TimeSpan span, bool canBeShort) {
    const std::string d = texts.Get(CommonDay);
    const std::string h = texts.Get(CommonHour);
    const std::string m = texts.Get(CommonMinute);
    const std::string s = texts.Get(CommonSecond);
    const double total = span.TotalSeconds();
    // Days have no short form: exactly one day still shows its 0 hours.
    if (total >= Day)
        return runtime::Format("{0}{1} {2}{3}", span.Days(), d, span.Hours(), h);
    if (total >= Hour) {
        // The short form needs a whole number of hours: 3600 seconds give the hour alone, but 3601
        // give 1 hour and 0 minutes.
        if (canBeShort && std::fmod(total, Hour) == 0)
            return runtime::Format("{0}{1}", span.Hours(), h);
        return runtime::Format("{0}{1} {2}{3}", span.Hours(), h, span.Minutes(), m);
    }
    if (total >= Minute) {
        // With the short form allowed, 120 seconds give 2 minutes alone, while 125 give 2 minutes
        // and 5 seconds.
        if (canBeShort && std::fmod(total, Minute) == 0)
            return runtime::Format("{0}{1}", span.Minutes(), m);
        return runtime::Format("{0}{1} {2}{3}", span.Minutes(), m, span.Seconds(), s);
    }
    // Zero ends here too and shows as 0 seconds, so the text is not empty.
    return runtime::Format("{0}{1}", span.Seconds(), s);
}

struct MinutesAndSeconds {
    int minutes;
    int seconds;
};

MinutesAndSeconds Split(float seconds) {
    // Cuts toward zero: 125.9 becomes 125, which is 2 minutes and 5 seconds. The value must fit
    // into an int.
    const int whole = static_cast<int>(seconds);
    return {whole / 60, whole % 60};
}

} // namespace

std::string SecondsToTime(const engine::Localization& texts, float seconds, bool canBeShort) {
    // The marker is tested in the argument's own type: the largest float widened to double would
    // not equal the largest double, which is why each overload has its own check.
    if (seconds == std::numeric_limits<float>::max())
        return std::string(InfinitiveSign);
    return ToFormattedString(texts, RoundedSpan(seconds), canBeShort);
}

std::string SecondsToTime(const engine::Localization& texts, double seconds, bool canBeShort) {
    if (seconds == std::numeric_limits<double>::max())
        return std::string(InfinitiveSign);
    return ToFormattedString(texts, RoundedSpan(seconds), canBeShort);
}

std::string SecondsToLocalizedTime(const engine::Localization& texts, float seconds) {
    if (seconds == std::numeric_limits<float>::max())
        return std::string(InfinitiveSign);
    // Allows the short form, with no choice left to the caller.
    return ToLocalizedFormattedString(texts, RoundedSpan(seconds), true);
}

std::string SecondsToLocalizedTime(const engine::Localization& texts, double seconds) {
    if (seconds == std::numeric_limits<double>::max())
        return std::string(InfinitiveSign);
    return ToLocalizedFormattedString(texts, RoundedSpan(seconds), true);
}

std::string ToFormattedString(const engine::Localization& texts, runtime::TimeSpan span, bool canBeShort) {
    return TwoUnits(texts, span, canBeShort);
}

std::string ToLocalizedFormattedString(const engine::Localization& texts, runtime::TimeSpan span,
                                       bool canBeShort) {
    return TwoUnits(texts, span, canBeShort);
}

std::string SecondsToMinutes(float seconds) {
    const auto [m, s] = Split(seconds);
    // Minutes do not wrap into hours: 3725 seconds give 62:05.
    return runtime::Format("{0:00}:{1:00}", m, s);
}

std::string SecondsToMinutesNoZeroMin(float seconds) {
    const auto [m, s] = Split(seconds);
    // Only the minutes lose their padding: 65 seconds give 1:05 and 5 seconds give 0:05.
    return runtime::Format("{0:0}:{1:00}", m, s);
}

std::string SecondsToLocalizedMinutes(const engine::Localization& texts, float seconds) {
    // The rest below a minute is dropped: 119 seconds count as 1 minute.
    return MinutesToLocalizedMinutes(texts, Split(seconds).minutes);
}

std::string MinutesToLocalizedMinutes(const engine::Localization& texts, int minutes) {
    return runtime::Format("{0} {1}", minutes, texts.Get(CommonMinute));
}

} // namespace game::TimeExtensions
