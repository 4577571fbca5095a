/*
 * Pins down the text that Format and ToText produce: item syntax, alignment, custom and standard
 * numeric formats, and the default form of each type. Most checks compare a whole output string,
 * and malformed items must throw FormatException. The numeric tables pass through ExpectAll, which
 * formats each value as a double; integer and float cases are written out separately.
 */
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace runtime {
namespace {

struct Named {
    std::string ToString() const { return "named"; }
};
// Receives the text after the colon, so {0:abc} gives "<abc>".
struct Shaped {
    std::string ToString(std::string_view format) const { return "<" + std::string(format) + ">"; }
};

TEST(Format, FillsItemsByIndex) {
    EXPECT_EQ(Format("Location #{0} is locked!", 3), "Location #3 is locked!");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // Doubled braces stand for one literal brace, so the item sits between "{" and "}".
    EXPECT_EQ(Format("{{{0}}} {{}}", 5), "{5} {}");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", true, 'c', std::string("s"), Named{}), "True|c|s|named");
    EXPECT_EQ(Format("{0:abc}", Shaped{}), "<abc>");
    const int* none = nullptr;
    std::optional<int> some = 4;
    EXPECT_EQ(Format("[{0}][{1}]", none, some), "[][4]");
    // Width counts characters, not bytes: "ж" takes two bytes but still gets two blanks for width
    // 3. A negative width aligns left.
    EXPECT_EQ(Format("[{0,4}][{0,-4}][{1,3}]", 7, "ж"), "[   7][7   ][  ж]");
}

TEST(Format, RejectsBadItems) {
    // Only one argument is passed, so {1} is out of range; the others break the syntax.
    for (const char* bad : {"{1}", "{0", "{0:00", "}", "{x}", "{}", "{0,}", "a } b", "{0:{}}"})
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
    EXPECT_THROW(Format("{0:Q}", 1), FormatException);
    // D takes integers only.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
}

struct NumberCase {
    const char* format;
    double value;
    const char* text;
};

void ExpectAll(std::initializer_list<NumberCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(Format, CustomNumericFormats) {
    // Halves round away from zero on the shortest decimal digits: 2.675 is stored slightly below
    // that value but still gives 2.68. A negative number that rounds to zero loses its sign.
    ExpectAll({
        {"{0:000}", 27, "027"},
        {"{0:000}", 1234, "1234"},
        {"{0:0.00}", 2.5, "2.50"},
        {"{0:0.00}", 2.675, "2.68"},
        {"{0:0.00}", -0.001, "0.00"},
        {"{0:0}", 2.5, "3"},
        {"{0:0}", -2.5, "-3"},
        {"{0:0.0}", 16.66, "16.7"},
        {"{0:0.}", 59.6, "60"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:0.##}", 3, "3"},
        {"{0:0.0#}", 1.256, "1.26"},
        {"{0:#}", 0, ""},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0.00}", -1234.5, "-1,234.50"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:'$'0.00}", 3, "$3.00"},
        {"{0:0\\#}", 5, "5#"},
        {"{0:0;(0);zero}", -4, "(4)"},
        {"{0:0;(0);zero}", 0, "zero"},
        {"{0:.00}", 12.5, "12.50"},
        {"{0:00.00}", 1.5, "01.50"},
    });
    EXPECT_EQ(Format("{0:00}:{1:00}", 1, 5), "01:05");
    EXPECT_EQ(Format("{0:0.00}", 2.675f), "2.68"); // floats round their own shortest digits
}

TEST(Format, StandardNumericFormats) {
    ExpectAll({
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F0}", 0.5, "1"},
        {"{0:F6}", 1.5, "1.500000"},
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N}", -1234.5, "-1,234.50"},
        {"{0:E2}", 12345, "1.23E+004"},
        {"{0:G3}", 12345, "1.23E+04"},
        {"{0:G}", 0.1, "0.1"},
        {"{0:R}", 1e20, "1E+20"},
        {"{0:P1}", 0.1234, "12.3 %"},
    });
    // D3 pads the digits and leaves the sign out of the count: -5 becomes -005, after the literal
    // dash.
    EXPECT_EQ(Format("{0:D2}-{1:D3}", 7, -5), "07--005");
    // A negative value is written in the width of its own type, so an 8-bit -1 gives two digits.
    EXPECT_EQ(Format("{0:X}|{0:x4}|{1:X}", 255, std::int8_t{-1}), "FF|00ff|FF");
    EXPECT_EQ(Format("{0}", 250.0), "250");
    EXPECT_EQ(Format("{0}|{1}", INFINITY, NAN), "Infinity|NaN");
    EXPECT_EQ(Format("{0}", std::uint64_t{18446744073709551615u}), "18446744073709551615");
}

TEST(Format, ToTextGivesDefaultForms) {
    EXPECT_EQ(ToText(3.5f), "3.5");
    // A null pointer gives empty text, a set one the text of what it points to.
    EXPECT_EQ(ToText(std::shared_ptr<int>()), "");
    EXPECT_EQ(ToText(std::make_shared<int>(9)), "9");
}

} // namespace
} // namespace runtime
