/*
 * Tests the typed getters that turn a table cell into a number, flag, range, date or enum value. A
 * case builds a small table, takes a row and compares either the value or the error text. The main
 * question throughout is when a default applies: for blank text, for a missing column or for text
 * that cannot be parsed, and the answer differs between getters. Enum parsing also needs the type
 * registry to be filled first.
 */
#include "foundation/register_types.hpp"
#include "foundation/tables/raw_table_row_extensions.hpp"
#include "runtime/register_types.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using namespace RawTableRowExtensions;

enum class Season { Spring = 0, Summer = 1 };

// One data row whose single column "v" holds `text` (none: the row has no cell there).
RawTableRow Cell(RawCell text) {
    // The table is local, so the returned row must stay usable after the table is gone. The record
    // has one cell for two columns, which leaves "other" without a cell.
    RawTable table("t", std::vector<RawRecord>{{"v", "other"}, {text}});
    return table.GetRow(0);
}

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RowValueException& e) {
        // Only row value errors are caught; another exception type escapes and fails the test.
        std::string m = e.what();
        return m.substr(m.find("\n\n") + 2); // drop the location frame
    }
    return "(no error)";
}

TEST(RawTableRowExtensions, Numbers) {
    EXPECT_EQ(GetInt(Cell(" -12 "), "v"), -12);
    EXPECT_EQ(GetInt(Cell(""), "v", 7), 7);
    EXPECT_EQ(GetInt(Cell(std::nullopt), "v", 7), 7);
    // The default covers blank and absent cells only; text that is no integer still throws.
    EXPECT_EQ(MessageOf([] { GetInt(Cell("7.5"), "v", 7); }), "'Cannot convert column 'v' (7.5) to int32!'");
    EXPECT_EQ(MessageOf([] { GetInt(Cell(""), "v"); }), "''v' column not found or empty!''");
    // A comma is accepted as the decimal separator, so the text with both a comma and a point
    // further down is refused instead of being read as grouped thousands.
    EXPECT_EQ(GetFloat(Cell("0,25"), "v"), 0.25f);
    EXPECT_EQ(GetDouble(Cell("1e3"), "v"), 1000.0);
    EXPECT_EQ(MessageOf([] { GetFloat(Cell("1,000.5"), "v"); }),
              "'Cannot convert column 'v' (1,000.5) to float!'");
    EXPECT_EQ(GetBigInteger(Cell("123456789012345678901234567890"), "v"),
              runtime::BigInteger::Parse("123456789012345678901234567890"));
    EXPECT_EQ(MessageOf([] { GetBigInteger(Cell("1,5"), "v"); }),
              "'Cannot convert column 'v' (1,5) to BigInteger!'");
}

TEST(RawTableRowExtensions, Booleans) {
    struct Case {
        RawCell text;
        bool expected;
    };
    // The default passed is true, yet blank and absent cells give false: for a known column the
    // default is not used.
    for (const auto& [text, expected] :
         {Case{" YES ", true}, Case{"x", true}, Case{"+", true}, Case{"1", true}, Case{"N", false},
          Case{"-", false}, Case{"", false}, Case{std::nullopt, false}})
        EXPECT_EQ(GetBool(Cell(text), "v", true), expected) << text.value_or("(none)");
    // The default applies when the column itself is missing; without one, the same call throws.
    EXPECT_FALSE(GetBool(Cell("1"), "missing", false));
    EXPECT_EQ(MessageOf([] { GetBool(Cell(" maybe"), "v"); }),
              "'Cannot convert column 'v' ( maybe) to bool!'");
    EXPECT_EQ(MessageOf([] { GetBool(Cell("1"), "missing"); }), "''missing' column not found or empty!''");
}

TEST(RawTableRowExtensions, RangesFromOneCell) {
    EXPECT_EQ(GetRange(Cell("3-7"), "v"), Range(3, 7));
    EXPECT_EQ(GetRange(Cell("7-3"), "v"), Range(3, 7));
    EXPECT_EQ(GetRange(Cell(" 5 "), "v"), Range(5));
    EXPECT_EQ(GetRangeF(Cell("0,5-2"), "v"), RangeF(0.5f, 2.0f));
    // The minus sign is the separator, so a negative bound cannot be written in a single cell: -5
    // would split into an empty part and 5.
    for (const char* bad : {"-5", " -5", "1-2-3", "a-3", ""})
        EXPECT_EQ(MessageOf([&] { GetRange(Cell(bad), "v"); }), "'Must be 'int-int' or 'int' in 'v''") << bad;
    EXPECT_EQ(MessageOf([] { GetRangeF(Cell("-0,5"), "v"); }), "'Must be 'float-float' or 'float' in 'v''");
    RawTable two("t", std::vector<std::vector<std::string>>{{"lo", "hi"}, {"9", "2"}});
    // Two separate columns supply the bounds, and 9 and 2 are put in order.
    EXPECT_EQ(GetRange(two.GetRow(0), "lo", "hi"), Range(2, 9));
    EXPECT_EQ(GetRangeF(two.GetRow(0), "lo", "hi"), RangeF(2.0f, 9.0f));
}

TEST(RawTableRowExtensions, TextDatesAndEnums) {
    EXPECT_EQ(GetString(Cell(""), "v", "dflt"), "dflt");
    // Empty entries between or after separators are dropped.
    EXPECT_EQ(GetStringArray(Cell("a;;b;"), "v", false, ';'), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(GetStringArray(Cell(std::nullopt), "v", true, ';').empty());

    auto date = GetDateTimeUTC(Cell(" 2024-03-01 "), "v", "yyyy-MM-dd");
    EXPECT_EQ(date, runtime::DateTime(2024, 3, 1));
    EXPECT_EQ(date.Kind(), runtime::DateTimeKind::Utc);
    runtime::DateTime fallback(2000, 1, 1);
    // For dates the fallback also covers text that cannot be parsed, unlike the default of GetInt.
    EXPECT_EQ(GetDateTimeUTC(Cell("soon"), "v", "yyyy-MM-dd", fallback), fallback);
    EXPECT_EQ(MessageOf([] { GetDateTimeUTC(Cell("soon"), "v", "yyyy-MM-dd"); }),
              "'Cannot convert column 'v' (soon) to DateTime (yyyy-MM-dd)!'");
    // Blank text is reported without the format, in a shorter message.
    EXPECT_EQ(MessageOf([] { GetDateTimeUTC(Cell("  "), "v", "yyyy"); }),
              "'Cannot convert column 'v' (  ) to DateTime!'");

    // Enum names are looked up in the registry, so registration must come before the GetEnum
    // calls, and the registry must outlive them.
    runtime::ScopedTypeRegistry registry;
    runtime::RegisterTypes(*registry);
    foundation::RegisterTypes(*registry);
    registry->Module("Game")
        .Enum<Season>("Game.Season")
        .Value("Spring", Season::Spring)
        .Value("Summer", Season::Summer);
    // Names are matched without regard to case.
    EXPECT_EQ(GetEnum<Season>(Cell("summer"), "v"), Season::Summer);
    EXPECT_EQ(GetEnum<Season>(Cell(""), "v", Season::Spring), Season::Spring);
    // Only the start of the message is compared, since the rest comes from the underlying error.
    EXPECT_EQ(MessageOf([] {
                  GetEnum<Season>(Cell("Winter"), "v");
              }).rfind("'Cannot convert column 'v' (Winter): ", 0),
              0u);

    EXPECT_EQ(GetValue<Season>(Cell("Summer"), "v"), Season::Summer);
    EXPECT_EQ(GetValue<Range>(Cell("2-4"), "v"), Range(2, 4));
    EXPECT_EQ(GetValue<runtime::BigInteger>(Cell("12"), "v"), runtime::BigInteger(12));
    EXPECT_EQ(GetValue<std::string>(Cell("hi"), "v"), "hi");
    // GetValue selects the parser by the requested type, and a type without one is reported by
    // name.
    EXPECT_EQ(MessageOf([] { GetValue<runtime::DateTime>(Cell("1"), "v"); }),
              "'Type 'System.DateTime' is not supported!'");
}

} // namespace
} // namespace foundation
