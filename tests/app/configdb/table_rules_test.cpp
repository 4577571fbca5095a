/*
 * Tests TableRules, which checks JSON content tables against a rules document and returns one line
 * of text per fault. The first two tests use small rules and tables written here, and compare the
 * returned lines in full. The last test applies the built-in rules to the tables in the source
 * tree, then swaps in values of the wrong kind, one field at a time, and expects each to be
 * refused. It reads from disk, below PETAL_SOURCE_DIR.
 */
#include "app/configdb/table_rules.hpp"
#include "runtime/json/text.hpp"
#include "test_paths.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>

namespace app {
namespace {

namespace json = runtime::json;

// In a path, [] stands for the elements of a list, so "Orders[][]" reaches into a list of lists.
// An empty reference passes unless its path is also under "required", which is why "Hint" may be
// empty and "Category" may not. Plain names such as "Count" apply at any depth, while
// "Models.LivesReward._amount" applies only inside an envelope whose "t" is that type.
const char* Rules = R"({
  "tables": {
    "categories.json": {"id": "_id"},
    "missions.json": {"id": "Id", "references": {"ItemsCategoryCount[].Category": "categories.json",
                                                  "Orders[][]": "items.json", "Hint": "items.json"},
                      "required": ["ItemsCategoryCount[].Category"]},
    "items.json": {"id": "_id", "references": {"_outputId": ["items.json", "categories.json"]}}
  },
  "counts": ["Count"], "durations": ["_timeout"], "durationSuffixes": ["Sec"], "periods": ["PeriodSec"],
  "amounts": ["Amount"], "integers": ["Size", "Models.LivesReward._amount"],
  "refused": [{"type": "Reward.GameResourceReward", "field": "Id", "value": "Lives", "because": "use lives"}],
  "known": [{"type": "Price.InappPrice", "field": "_productId", "what": "product of the store",
             "values": ["gems"]}]
})";

const char* Categories =
    R"({"$type": "Items.ItemCategoryModel", "$value": [{"_id": "Stems"}, {"_id": "Gifts"}]})";
// The output of "rose" is a category and that of "box" is an item, so both tables that _outputId
// may refer to are used.
const char* Items =
    R"({"$type": "Items.ItemModel", "$value": [{"_id": "rose", "_outputId": "Stems"}, {"_id": "box", "_outputId": "rose"}]})";

// Only the missions vary. The other two tables have no faults, so any line returned comes from the
// rows under test.
std::vector<std::string> Check(const std::string& missions) {
    return TableRules::Check(json::Parse(Rules), {{"categories.json", json::Parse(Categories)},
                                                  {"items.json", json::Parse(Items)},
                                                  {"missions.json", json::Parse(missions)}});
}

// Takes one row or several separated by commas, and wraps them as a whole document.
std::string Missions(const std::string& rows) {
    return R"({"$type": "Locations.MissionModel", "$value": [)" + rows + "]}";
}

TEST(TableRules, EachFaultIsOneLineNamingTheFileTheRowAndTheField) {
    // Sits on the limits where it can: a duration of 0, the largest amount (2 to the power 53) and
    // the largest signed 32-bit number. An empty inner list and a null Count must pass as well.
    const std::string good = R"({"Id": "1001", "ItemsCategoryCount": [{"Category": "Stems", "Count": 1}],
                                 "Orders": [[], ["rose", "box"]], "Hint": "", "ArrivalSec": 3, "_timeout": 0,
                                 "PeriodSec": 0.5, "Amount": 9007199254740992, "Size": 2147483647,
                                 "Price": {"t": "Price.InappPrice", "v": {"_productId": "gems"}},
                                 "Lives": {"t": "Models.LivesReward", "v": {"_amount": 3}},
                                 "Unset": {"Count": null}})";
    struct Case {
        const char* what;
        std::string rows;
        std::string fault; ///< empty: the tables pass
    };
    // The row's id is part of the prefix when it can be read. The cases with an empty, absent or
    // non-text id therefore expect only "row 0".
    const std::string row = "missions.json: row 0 (Id '1002'): ";
    // Some values lie just past a limit. A double would round 9007199254740993 down to the allowed
    // 9007199254740992, so that amount must be compared exactly. In the pack, the two soft parts
    // of 5000000000000000 are fine alone but add up to 1e+16; the hard part is summed by its own
    // type and stays within the limit. A PeriodSec of 0 also ends in "Sec", and 0 is a valid
    // duration, yet it must fail as a period.
    const std::vector<Case> cases = {
        {"a good row", good, ""},
        {"an empty reference that may be empty refers to nothing", R"({"Id": "1002", "Hint": ""})", ""},
        {"a duplicate id", good + ", " + good,
         "missions.json: row 1 (Id '1001'): [Id] the id is already the id of row 0"},
        {"an empty id", R"({"Id": ""})", "missions.json: row 0: [Id] an id must not be empty"},
        {"no id", R"({"Count": 1})", "missions.json: row 0: [Id] the row has no id"},
        {"an id that is no text", R"({"Id": 7})", "missions.json: row 0: [Id] an id must be a text, not 7"},
        {"a category that does not exist",
         R"({"Id": "1002", "ItemsCategoryCount": [{"Category": "Stems"}, {"Category": "Cakes"}]})",
         row + "[ItemsCategoryCount[1].Category] 'Cakes' is no row of categories.json"},
        {"an empty reference that must name a row",
         R"({"Id": "1002", "ItemsCategoryCount": [{"Category": ""}]})",
         row + "[ItemsCategoryCount[0].Category] must name a row of categories.json, not be empty"},
        {"a reference that is no text", R"({"Id": "1002", "Hint": 3})",
         row + "[Hint] must be the id of a row of items.json, not 3"},
        {"an item that does not exist, in a list of lists",
         R"({"Id": "1002", "Orders": [["rose"], [], ["tulip"]]})",
         row + "[Orders[2][0]] 'tulip' is no row of items.json"},
        {"a negative count, deep in a row",
         R"({"Id": "1002", "ItemsCategoryCount": [{"Category": "Stems", "Count": -1}]})",
         row + "[ItemsCategoryCount[0].Count] a count must not be negative, not -1"},
        {"a count that is text", R"({"Id": "1002", "Reward": {"Count": "lots"}})",
         row + "[Reward.Count] must be a number, not 'lots'"},
        {"a negative duration by name", R"({"Id": "1002", "_timeout": -0.5})",
         row + "[_timeout] a duration must not be negative, not -0.5"},
        {"a negative duration by its suffix", R"({"Id": "1002", "ArrivalSec": -3})",
         row + "[ArrivalSec] a duration must not be negative, not -3"},
        {"a period of 0", R"({"Id": "1002", "PeriodSec": 0})",
         row + "[PeriodSec] a period must be above 0, not 0"},
        {"a negative amount", R"({"Id": "1002", "Amount": -10})",
         row + "[Amount] an amount must not be negative, not -10"},
        {"an amount beyond what a balance holds", R"({"Id": "1002", "Amount": 9007199254740993})",
         row + "[Amount] an amount must be at most 9007199254740992, the most a balance holds, not "
               "9007199254740993"},
        {"the parts of one pack adding up past what a balance holds",
         R"({"Id": "1002", "Reward": {"t": "Reward.PackReward", "v": {"Rewards": [
               {"t": "Reward.SoftCurrencyReward", "v": {"Amount": 5000000000000000}},
               {"t": "Reward.HardCurrencyReward", "v": {"Amount": 5000000000000000}},
               {"t": "Reward.SoftCurrencyReward", "v": {"Amount": 5000000000000000}}]}}})",
         row + "[Reward.v.Rewards] the parts of Reward.SoftCurrencyReward add up to 1e+16, more than the "
               "9007199254740992 a balance holds"},
        {"an integer of 20 digits", R"({"Id": "1002", "Size": 12345678901234567890})",
         row + "[Size] must be a whole number of at most 32 bits, not 12345678901234567890"},
        {"an integer that is not whole", R"({"Id": "1002", "Size": 2.5})",
         row + "[Size] must be a whole number of at most 32 bits, not 2.5"},
        {"an integer named by its envelope type",
         R"({"Id": "1002", "Lives": {"t": "Models.LivesReward", "v": {"_amount": 2147483648}}})",
         row + "[Lives.v._amount] must be a whole number of at most 32 bits, not 2147483648"},
        {"lives as a plain resource",
         R"({"Id": "1002", "Reward": {"t": "Reward.PackReward", "v": {"Rewards": [
               {"t": "Reward.GameResourceReward", "v": {"Id": "Soft", "Amount": 5}},
               {"t": "Reward.GameResourceReward", "v": {"Id": "Lives", "Amount": 2}}]}}})",
         row + "[Reward.v.Rewards[1].v.Id] Reward.GameResourceReward of 'Lives' is refused: use lives"},
        {"a store product that does not exist",
         R"({"Id": "1002", "Price": {"t": "Price.InappPrice", "v": {"_productId": "gemz"}}})",
         row + "[Price.v._productId] 'gemz' is no product of the store"},
    };
    for (const auto& c : cases) {
        // The whole list is compared, so a second line about the same row would fail the case too.
        const auto faults = Check(Missions(c.rows));
        if (c.fault.empty())
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
        else
            EXPECT_EQ(faults, std::vector<std::string>{c.fault}) << c.what;
    }
}

TEST(TableRules, AReferenceMayNameRowsOfEitherOfItsTablesAndRulesMustNameRealTables) {
    const auto rules = json::Parse(Rules);
    // The missions table is left out although the rules name it. By default that is the one fault;
    // with everyTableNamed off it is none.
    const std::vector<TableRules::Table> tables = {{"categories.json", json::Parse(Categories)},
                                                   {"items.json", json::Parse(Items)}};
    EXPECT_EQ(TableRules::Check(rules, tables),
              std::vector<std::string>{"table rules: no table missions.json to check"})
        << "'Stems' and 'rose' are both fine as an item's output";
    EXPECT_TRUE(TableRules::Check(rules, tables, {.everyTableNamed = false}).empty())
        << "a partial set of tables is checked as far as it goes";
}

std::vector<TableRules::Table> ShippedTables() {
    std::vector<TableRules::Table> tables;
    // A directory is listed in no fixed order; the set sorts the paths, so the tables come in the
    // same order on each run.
    std::set<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(PETAL_SOURCE_DIR) / "content/tables/db"))
        files.insert(entry.path());
    // Every entry of the directory is parsed as a table, so nothing but JSON files may be put
    // there.
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        tables.push_back({file.filename().string(), json::Parse(text)});
    }
    return tables;
}

// The game's reader refuses text in a number or a yes-or-no field and a number in a text field; the
// build must refuse them too, so the rules must know every such field of the shipped tables. Each is
// tried once with a value of the wrong kind.
TEST(TableRules, TheShippedTablesPassAndAValueOfTheWrongKindInAnyOfTheirFieldsIsRefused) {
    // Not const, because the walk below changes values in place and puts them back.
    auto tables = ShippedTables();
    const auto& rules = TableRules::BuiltInRules();
    // The tables must pass unchanged, or a later refusal could come from a fault that was there
    // before.
    ASSERT_EQ(TableRules::Check(rules, tables), std::vector<std::string>{});
    // Holds file and field name, not the full path, so a name that occurs in many rows or at
    // several depths is tried once per file.
    std::set<std::string> tried;
    for (auto& table : tables) {
        // A std::function, so that the lambda can call itself by name.
        std::function<void(json::Value&, const std::string&)> walk = [&](json::Value& value,
                                                                         const std::string& at) {
            for (std::size_t i = 0; i < value.Size(); ++i) {
                json::Value& member = value.Items()[i];
                // Builds paths such as "[0].Reward.v.Amount", starting with the row's index.
                const std::string path = value.IsArray() ? at + "[" + std::to_string(i) + "]"
                                                         : (at.empty() ? "" : at + ".") + value.NameAt(i);
                const bool scalar =
                    member.IsNumber() || member.IsString() || member.Kind() == json::ValueKind::Boolean;
                // The insert comes last, so a null, a list or an object does not use up the name,
                // and a later row with a real value is still tried. The type name in "t" is left
                // alone.
                if (scalar && value.IsObject() && value.NameAt(i) != "t" &&
                    tried.insert(table.file + " " + value.NameAt(i)).second) {
                    const json::Value kept = member;
                    // Text becomes a number, and a number or a boolean becomes text.
                    member = member.IsString() ? json::Value::Integer(7) : json::Value::String("text");
                    // The table alone: a wrong kind is found without the tables it refers to.
                    const auto faults = TableRules::Check(rules, {table}, {.everyTableNamed = false});
                    // Restored at once, so that the next field is tried in an otherwise unchanged
                    // table.
                    member = kept;
                    const bool named =
                        std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
                            // Fault lines give the field without the row index. In
                            // "[0].Reward.Count" the first bracket closes at position 2, so the
                            // cut at 4 drops the index and the dot and leaves "Reward.Count".
                            const std::string field = "[" + path.substr(path.find(']') + 2) + "] ";
                            // An id has its own wording; other kind faults say "must be" right
                            // after the field. A fault about another field does not count.
                            return fault.find(field + "must be") != std::string::npos ||
                                   fault.find(field + "an id must be a text") != std::string::npos;
                        });
                    EXPECT_TRUE(named) << table.file << ": " << path
                                       << " holding a value of the wrong kind passes the rules";
                }
                walk(member, path);
            }
        };
        // The rows are found by the name "$value", wherever it stands in the document.
        for (std::size_t i = 0; i < table.document.Size(); ++i)
            if (table.document.NameAt(i) == "$value")
                for (std::size_t r = 0; r < table.document[i].Size(); ++r)
                    walk(table.document.Items()[i].Items()[r], "[" + std::to_string(r) + "]");
    }
    // Without this, a walk that found no fields would pass unnoticed.
    EXPECT_GT(tried.size(), 100u);
}

} // namespace
} // namespace app
