/*
 * Pins the exact strings produced for amounts, durations, clock readings and rich text tags. The
 * fixture loads English and Russian unit names, and English is in use until a test switches the
 * language. Inputs at the limits, such as infinity and NaN, have fixed results too: a set text or
 * an exception, depending on the formatter.
 */
#include "engine/math/color.hpp"
#include "engine/text/localization.hpp"
#include "game/shell/api/rich_tag.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "runtime/errors.hpp"
#include "runtime/numeric/big_integer.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace game {
namespace {

struct Formatting : ::testing::Test {
    Formatting() {
        texts.AddLanguage("en", R"({"timer/d": "d", "timer/h": "h", "timer/m": "m", "timer/s": "s"})");
        texts.AddLanguage("ru", R"({"timer/d": "д", "timer/h": "ч", "timer/m": "мин", "timer/s": "с"})");
    }
    engine::Localization texts;
};

// Fractions are cut toward zero, so -0.5 gives 0 without a sign. An infinite double is held at the
// 64-bit limits and NaN becomes 0, while a BigInteger keeps all its digits.
TEST_F(Formatting, AmountsAreWholeNumbersHeldAtTheIntegerLimits) {
    using namespace ScientificNotation;
    EXPECT_EQ(ToShortString(12.9), "12");
    EXPECT_EQ(ToShortString(-12.9), "-12");
    EXPECT_EQ(ToShortString(-0.5), "0");
    EXPECT_EQ(ToShortString(1e17), "100000000000000000"); // plain digits, no exponent or suffix
    EXPECT_EQ(ToShortString(std::numeric_limits<double>::infinity()), "9223372036854775807");
    EXPECT_EQ(ToShortString(-std::numeric_limits<double>::infinity()), "-9223372036854775808");
    EXPECT_EQ(ToShortString(std::nan("")), "0");
    EXPECT_EQ(ToShortString(runtime::BigInteger::Parse("123456789012345678901234567890")),
              "123456789012345678901234567890");
    // The flag chooses a range: true keeps fractions and adds the plus or the upper bound, false
    // cuts the first value and drops the rest.
    EXPECT_EQ(FormatRewardValue(10, true), "10+");
    EXPECT_EQ(FormatRewardValue(10.5, true), "10.5+");
    EXPECT_EQ(FormatRewardValue(10, 20.25, true), "10-20.25");
    EXPECT_EQ(FormatRewardValue(10.7, false), "10");
    EXPECT_EQ(FormatRewardValue(10.7, 20, false), "10");
    EXPECT_EQ(ToPerSeconds(texts, 7.9), "7/s");
}

// Smaller units are cut, so 3725 seconds lose their last 5. The short form drops a zero second
// unit only if nothing remains below it: 3600.0004 rounds to 1h, but 3600.5 stays 1h 0m. Days keep
// their 0h even then.
TEST_F(Formatting, DurationsShowAtMostTwoUnits) {
    struct Case {
        double seconds;
        bool canBeShort;
        const char* text;
    };
    const Case cases[] = {
        {90061, true, "1d 1h"}, {86400 * 2, true, "2d 0h"}, {7200, true, "2h"},      {7200, false, "2h 0m"},
        {3725, true, "1h 2m"},  {90, true, "1m 30s"},       {120, true, "2m"},       {120, false, "2m 0s"},
        {59.9, true, "59s"},    {-5, true, "-5s"},          {3600.0004, true, "1h"}, {3600.5, true, "1h 0m"},
        {59.9996, true, "1m"}, // rounds to a whole minute first
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeExtensions::SecondsToTime(texts, c.seconds, c.canBeShort), c.text) << c.seconds;
    EXPECT_EQ(TimeExtensions::SecondsToTime(texts, 90.f, false), "1m 30s");
    EXPECT_EQ(TimeExtensions::SecondsToTime(texts, std::numeric_limits<float>::max(), true), "∞");
    EXPECT_EQ(TimeExtensions::SecondsToLocalizedTime(texts, std::numeric_limits<double>::max()), "∞");
    // The float maximum is only infinite as a float.
    EXPECT_THROW(TimeExtensions::SecondsToTime(texts, double(std::numeric_limits<float>::max()), true),
                 runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(TimeExtensions::SecondsToTime(texts, std::nan(""), true), runtime::ArgumentException);

    texts.SetCurrentLanguage("ru");
    EXPECT_EQ(TimeExtensions::SecondsToLocalizedTime(texts, 3725.f), "1ч 2мин");
    EXPECT_EQ(TimeExtensions::SecondsToLocalizedMinutes(texts, 125.9f), "2 мин");
    EXPECT_EQ(TimeExtensions::MinutesToLocalizedMinutes(texts, 7), "7 мин");
}

TEST_F(Formatting, MinuteClocks) {
    EXPECT_EQ(TimeExtensions::SecondsToMinutes(65.7f), "01:05");
    // Minutes do not roll over into hours. The NoZeroMin form only drops the padding: a minute
    // count of 0 is still written.
    EXPECT_EQ(TimeExtensions::SecondsToMinutes(6000), "100:00");
    EXPECT_EQ(TimeExtensions::SecondsToMinutesNoZeroMin(65), "1:05");
    EXPECT_EQ(TimeExtensions::SecondsToMinutesNoZeroMin(5), "0:05");
}

TEST(RichTag, WritesTheRendererTags) {
    EXPECT_EQ(RichTag::RelScale(120, "x"), "<size=120%>x</size>");
    EXPECT_EQ(RichTag::FontSize(1.5f, 7), "<size=1.5>7</size>");
    EXPECT_EQ(RichTag::VOffset(-2, "a"), "<voffset=-2om>a</voffset>");
    EXPECT_EQ(RichTag::Style("Title"), "<style=Title>");
    EXPECT_EQ(RichTag::Colored("#ff0000", 3.5), "<color=#ff0000>3.5</color>");
    // The channels are clamped and rounded to bytes: 1.2 gives FF, 0.5 gives 127.5 and so 80, -1
    // gives 00. The alpha is left out.
    EXPECT_EQ(RichTag::Colored(engine::Color(1.2f, 0.5f, -1, 0.1f), "t"), "<color=#FF8000>t</color>");
    EXPECT_EQ(RichTag::GrayArrow(), "<color=#b5b5cb><sprite name=arrow></color>");
    EXPECT_EQ(RichTag::BigNumber(25), "<size=120%><color=#48cd6f>25</color></size>");
    // The length goes in as seconds and is written in minutes: 150 / 60 = 2.5.
    EXPECT_EQ(AnalyticsExtensions::BoosterToString("MovementSpeedUp", 150), "MovementSpeedUp_2.5min");
}

} // namespace
} // namespace game
