/*
 * Checks the conversions between numbers and text: strict parsing that returns an empty optional
 * for anything but one whole number, and writing in shortest or fixed form. Neither direction may
 * depend on the process locale.
 */
#include "runtime/text/number_text.hpp"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(NumberText, ParsesWholeTextWithSignAndBlanks) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // One sign and surrounding blanks are accepted; inner blanks, separators and prefixes are not.
    // 2147483648 is one past the largest int32 and is refused, not wrapped.
    const Case cases[] = {
        {"42", 42},         {" +7 ", 7},
        {"-12", -12},       {"\t5\n", 5},
        {"", {}},           {"  ", {}},
        {"+", {}},          {"+-3", {}},
        {"--3", {}},        {"1 2", {}},
        {"1,000", {}},      {"7.5", {}},
        {"0x10", {}},       {"2147483647", 2147483647},
        {"2147483648", {}}, {"-2147483648", INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::ParseInt32(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(NumberText::ParseUInt64("-1"), std::nullopt);
}

TEST(NumberText, ParsesFloatsIgnoringTheLocale) {
    // A locale with a decimal comma must change nothing (skipped silently when it is not installed).
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that old points to.
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(NumberText::ParseFloat(" +0.5 "), 0.5f);
    EXPECT_EQ(NumberText::ParseDouble("-1.25e2"), -125.0);
    EXPECT_EQ(NumberText::ParseDouble(".5"), 0.5);
    EXPECT_EQ(NumberText::ParseFloat("0,5"), std::nullopt);
    EXPECT_EQ(NumberText::ParseFloat("1e50"), std::nullopt); // out of float range
    EXPECT_EQ(NumberText::ParseFloat("1.5x"), std::nullopt);
    EXPECT_EQ(NumberText::ToString(0.5), "0.5");
    // The locale is shared by the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, WritesShortestGeneralText) {
    struct Case {
        double value;
        const char* text;
    };
    // Exponents start at 1E+15 and below 0.0001; negative zero loses its sign.
    const Case cases[] = {
        {250, "250"},        {0.1, "0.1"},       {-2.5, "-2.5"}, {1e14, "100000000000000"}, {1e15, "1E+15"},
        {1.5e-5, "1.5E-05"}, {0.0001, "0.0001"}, {-0.0, "0"},    {INFINITY, "Infinity"},    {NAN, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::ToString(c.value), c.text) << c.text;
    EXPECT_EQ(NumberText::ToString(0.1f), "0.1");
    // A float switches to an exponent at 1e7, much earlier than a double.
    EXPECT_EQ(NumberText::ToString(1e7f), "1E+07");
    EXPECT_EQ(NumberText::ToString(1234567.0f), "1234567");
    EXPECT_EQ(NumberText::ToString(std::int64_t{INT64_MIN}), "-9223372036854775808");
    EXPECT_EQ(NumberText::ToFixed(2.675, 2), "2.68");
    EXPECT_EQ(NumberText::ToFixed(-0.004, 2), "0.00");
    // Rounding up carries through every digit and adds a new one.
    EXPECT_EQ(NumberText::ToFixed(9.995, 2), "10.00");
}

} // namespace
} // namespace runtime
