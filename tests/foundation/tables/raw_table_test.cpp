/*
 * Tests the raw table and the row types built on it: plain rows, a key-value view that turns rows
 * into columns, and a join that presents several rows as one. Column lookup in tables ignores case
 * and outer spaces in the header. Rows remember where they came from, so an error can name the
 * record even after empty rows were removed. The typed getters from the row extensions work on
 * these row types alike.
 */
#include "foundation/tables/raw_table_row_extensions.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using namespace RawTableRowExtensions;

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// The fixture packs several irregular cases together: a padded header, a header cell that is
// absent, a row shorter than the header, a blank row, and a full row with text below the nameless
// column.
RawTable Prices(RawTable::Options options = RawTable::Options::Default) {
    return RawTable("shop",
                    std::vector<RawRecord>{{"Id", " Price ", std::nullopt, "Tag"},
                                           {"rose", "5"},
                                           {"  ", std::nullopt, ""},
                                           {"tulip", "7", "ignored", "red"}},
                    options);
}

TEST(RawTable, HeaderIsTrimmedCaseBlindAndRefusesRepeats) {
    auto table = Prices();
    // The nameless column is not counted but keeps its position, so Tag stays at index 3.
    EXPECT_EQ(table.ColumnCount(), 3);
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_TRUE(table.HasColumnInHeader("price"));
    EXPECT_FALSE(table.HasColumnInHeader(""));
    EXPECT_EQ(table.GetHeaderByIndex(1), "Price");
    EXPECT_EQ(table.GetHeaderByIndex(2), ""); // the absent header cell names nothing
    // Names are compared after trimming and without case, and the empty header between them does
    // not count as a name.
    EXPECT_EQ(MessageOf([] { RawTable(std::vector<RawRecord>{{"Id", " name ", "", "NAME"}}); }),
              "Another column with name 'NAME' already exists (table '')");
    EXPECT_THROW(RawTable(std::vector<RawRecord>{}), runtime::ArgumentOutOfRangeException);
}

TEST(RawTable, RowsCellsAndLocations) {
    auto table = Prices(RawTable::Options::RemoveEmptyRows);
    ASSERT_EQ(table.RowCount(), 2);
    auto tulip = table.GetRow(1);
    EXPECT_EQ(tulip.Index(), 1);
    // The header is record 0, rose 1, the removed blank row 2 and tulip 3, so the location differs
    // from the index 1.
    EXPECT_EQ(tulip.Location(), "[row=3]"); // records count from the header
    EXPECT_EQ(tulip.Headers(), (std::vector<std::string>{"Id", "Price", "Tag"}));
    EXPECT_EQ(tulip.RawValue("TAG"), "red");

    auto rose = table.GetRow(0);
    // The old content shows that the call overwrites the output even when the row has no such
    // cell.
    RawCell cell = "stale";
    // The result says whether the column exists, not whether the cell holds anything.
    EXPECT_TRUE(rose.RawValue("Tag", cell)); // known column, row too short
    EXPECT_EQ(cell, std::nullopt);
    EXPECT_FALSE(rose.RawValue("Colour", cell));
    EXPECT_TRUE(rose.IsEmpty("Tag"));
    EXPECT_FALSE(rose.IsEmpty());
    EXPECT_TRUE(Prices().GetRow(1).IsEmpty());

    EXPECT_EQ(RawTable::GetRowIndex(&tulip), 1);
    EXPECT_EQ(MessageOf([&] { table.GetRow(2); }), "Row index '2' must be in range [0..1]");
    EXPECT_EQ(MessageOf([&] { RawTable::GetRowIndex(nullptr); }), "Row is not a RawTableRow!");
    EXPECT_EQ(MessageOf([&] { GetString(rose, "Tag"); }),
              "Error at location:\n[row=1]\n\n''Tag' column not found or empty!''");
}

TEST(RawTable, EnumerationAndAppend) {
    auto table = Prices();
    auto e = table.GetEnumerator();
    // The enumerator starts before the first row, so Current needs a MoveNext that returned true;
    // past the end it throws again.
    EXPECT_EQ(MessageOf([&] { e.Current(); }), "position=-1 mut be in [0..2]");
    std::vector<int> seen;
    while (e.MoveNext())
        seen.push_back(e.Current().Index());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_THROW(e.Current(), runtime::IndexOutOfRangeException);
    e.Reset();
    EXPECT_TRUE(e.MoveNext());
    int count = 0;
    for (auto row : table)
        count += row.Index() == count;
    EXPECT_EQ(count, 3);

    table.Append(Prices());
    EXPECT_EQ(table.RowCount(), 6);
    RawTable other("more", std::vector<RawRecord>{{"id", "Price", std::nullopt, "Tag"}});
    // Appending compares header names with their case, although lookup ignores it: id and Id are
    // refused.
    EXPECT_EQ(MessageOf([&] { table.Append(other); }),
              "Cannot append table 'more' to table 'shop': different headers:\n"
              "shop: [Id, 0],[Price, 1],[Tag, 3]\nmore: [id, 0],[Price, 1],[Tag, 3]");
}

TEST(KeyValueTable, KeysBecomeColumns) {
    RawTable sheet("cfg", std::vector<std::vector<std::string>>{
                              {"Key", "Value"}, {"speed", "3"}, {"~note", "x"}, {"", "y"}, {"Power", ""}});
    auto kv = ToKeyValue(sheet, "key", "value");
    // Keys starting with a tilde and empty keys are skipped, while a key with an empty value
    // stays.
    EXPECT_EQ(kv.Headers(), (std::vector<std::string>{"speed", "Power"}));
    EXPECT_EQ(kv.Location(), "[row=1] (key-value pairs key=value)");
    EXPECT_EQ(GetInt(kv, "SPEED"), 3);
    RawCell cell;
    EXPECT_TRUE(kv.RawValue("power", cell));
    EXPECT_EQ(cell, "");
    // The two forms differ for an empty cell: the one with an output argument hands back the empty
    // text, this one reports no value.
    EXPECT_EQ(kv.RawValue("power"), std::nullopt);
    EXPECT_TRUE(kv.IsEmpty("power"));
    EXPECT_TRUE(kv.IsEmpty("unknown"));
    EXPECT_EQ(kv.GetRowByKey("note"), nullptr);

    EXPECT_EQ(MessageOf([&] { ToKeyValue(sheet, "Name", "Value"); }),
              "Required column in header is not found: Name");
    RawTable dup("cfg", std::vector<std::vector<std::string>>{
                            {"Key", "Value"}, {"speed", "3"}, {"~x", ""}, {"", ""}, {"Speed", "4"}});
    // Speed repeats speed because keys ignore case. The location names the second occurrence, and
    // the skipped rows still count towards its number.
    EXPECT_EQ(MessageOf([&] { ToKeyValue(dup, "Key", "Value"); }),
              "Error at location:\n[row=4]\n\n'Duplicate key found in column 'Key''");
    // With no rows, the location has no record number to show.
    EXPECT_EQ(KeyValueTable(std::vector<KeyValueTable::RowPtr>{}, "k", "v").Location(),
              "(key-value pairs k=v)");
}

TEST(JoinedRow, AnswersFromTheRowThatHasTheColumn) {
    auto a = std::make_shared<RawTableRow>(MakeRow({{"a", "1"}, {"b", " "}}, "one", 4));
    auto c = std::make_shared<RawTableRow>(MakeRow({{"c", "3"}}, "two", 0));
    auto joined = Join(a, c);
    // The location is that of the first row in the join.
    EXPECT_EQ(joined.Location(), "one[row=4]");
    EXPECT_EQ(joined.Headers(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(GetInt(joined, "c"), 3);
    // The join finds the owner of a column without regard to case and returns the very row that
    // was passed in.
    EXPECT_EQ(joined.GetRow("A"), a.get());
    // A cell holding only spaces counts as empty.
    EXPECT_TRUE(joined.IsEmpty("b"));
    EXPECT_FALSE(joined.IsEmpty());
    EXPECT_FALSE(joined.HasColumnInHeader("A")); // MakeRow matches exact case
    EXPECT_FALSE(joined.HasColumnInHeader("z"));
    auto z = std::make_shared<RawTableRow>(MakeRow({{"z", ""}}, "extra", 9));
    auto withExtra = Join(a, c, {z}); // extras come first
    EXPECT_EQ(withExtra.Headers(), (std::vector<std::string>{"z", "a", "b", "c"}));
    EXPECT_EQ(withExtra.Location(), "extra[row=9]");
    auto big = std::make_shared<RawTableRow>(MakeRow({{"B", "x"}}, "three", 1));
    // Header names that differ only in case still clash, even though rows from MakeRow tell them
    // apart.
    EXPECT_EQ(MessageOf([&] { Join(a, big); }), "Cannot join rows: duplicate header name='B' found");
    EXPECT_THROW(Join(std::vector<RowPtr>{}), runtime::ArgumentNullException);
}

} // namespace
} // namespace foundation
