/*
 * Runs CheckTables over small JSON tables held here and compares the faults it returns word for
 * word. The rules, categories and items stay fixed, while each case supplies mission rows that
 * Missions wraps into a table and Check parses and submits with the others. An empty list of
 * faults means the tables pass.
 */
#include "lib/table_rules.hpp"
#include "runtime/json/text.hpp"

#include <gtest/gtest.h>

namespace tools {
namespace {

namespace json = runtime::json;

// In a reference path, [] steps into the elements of a list, so Orders[][] reaches the strings
// inside a list of lists. A reference names one table or a list of tables, and a match in one of
// them is enough.
const char* Rules = R"({
  "tables": {
    "categories.json": {"id": "_id"},
    "missions.json": {"id": "Id", "references": {"ItemsCategoryCount[].Category": "categories.json",
                                                  "Orders[][]": "items.json"}},
    "items.json": {"id": "_id", "references": {"_outputId": ["items.json", "categories.json"]}}
  },
  "counts": ["Count"], "periods": ["_timeout"], "periodSuffixes": ["Sec"],
  "refused": [{"type": "Reward.GameResourceReward", "field": "Id", "value": "Lives", "because": "use lives"}]
})";

const char* Categories =
    R"({"$type": "Items.ItemCategoryModel", "$value": [{"_id": "Stems"}, {"_id": "Gifts"}]})";
// The rose outputs a category and the box outputs an item, so both tables allowed for _outputId
// are used.
const char* Items =
    R"({"$type": "Items.ItemModel", "$value": [{"_id": "rose", "_outputId": "Stems"}, {"_id": "box", "_outputId": "rose"}]})";

// The categories and items passed here hold no faults of their own, so whatever comes back is due
// to the mission rows.
std::vector<std::string> Check(const std::string& missions) {
    return CheckTables(json::Parse(Rules), {{"categories.json", json::Parse(Categories)},
                                            {"items.json", json::Parse(Items)},
                                            {"missions.json", json::Parse(missions)}});
}

std::string Missions(const std::string& rows) {
    return R"({"$type": "Locations.MissionModel", "$value": [)" + rows + "]}";
}

TEST(TableRules, EachFaultIsOneLineNamingTheFileTheRowAndTheField) {
    // Covers the edges that must pass: an empty inner list, a period of exactly 0, and references
    // that all resolve.
    const std::string good = R"({"Id": "1001", "ItemsCategoryCount": [{"Category": "Stems", "Count": 1}],
                                 "Orders": [[], ["rose", "box"]], "ArrivalSec": 3, "_timeout": 0})";
    struct Case {
        const char* what;
        std::string rows;
        std::string fault; ///< empty: the tables pass
    };
    // Rows and list positions count from 0, and a duplicate id is blamed on the later row. Fields
    // may be absent, as most rows here leave some out. In the last case the Soft reward passes and
    // the Lives reward beside it is refused, so the path ends at Rewards[1].
    const std::vector<Case> cases = {
        {"a good row", good, ""},
        {"an empty reference refers to nothing", R"({"Id": "1", "ItemsCategoryCount": [{"Category": ""}]})",
         ""},
        {"a duplicate id", good + ", " + good,
         "missions.json: row 1 (Id '1001'): [Id] the id is already the id of row 0"},
        {"a category that does not exist",
         R"({"Id": "1002", "ItemsCategoryCount": [{"Category": "Stems"}, {"Category": "Cakes"}]})",
         "missions.json: row 0 (Id '1002'): [ItemsCategoryCount[1].Category] 'Cakes' is no row of "
         "categories.json"},
        {"an item that does not exist, in a list of lists",
         R"({"Id": "1003", "Orders": [["rose"], [], ["tulip"]]})",
         "missions.json: row 0 (Id '1003'): [Orders[2][0]] 'tulip' is no row of items.json"},
        {"a negative count, deep in a row",
         R"({"Id": "1004", "ItemsCategoryCount": [{"Category": "Stems", "Count": -1}]})",
         "missions.json: row 0 (Id '1004'): [ItemsCategoryCount[0].Count] a count must not be negative, not "
         "-1"},
        {"a negative period by name", R"({"Id": "1005", "_timeout": -0.5})",
         "missions.json: row 0 (Id '1005'): [_timeout] a period must not be negative, not -0.5"},
        {"a negative period by its suffix", R"({"Id": "1006", "ArrivalSec": -3})",
         "missions.json: row 0 (Id '1006'): [ArrivalSec] a period must not be negative, not -3"},
        {"lives as a plain resource",
         R"({"Id": "1007", "Reward": {"t": "Reward.PackReward", "v": {"Rewards": [
               {"t": "Reward.GameResourceReward", "v": {"Id": "Soft", "Amount": 5}},
               {"t": "Reward.GameResourceReward", "v": {"Id": "Lives", "Amount": 2}}]}}})",
         "missions.json: row 0 (Id '1007'): [Reward.v.Rewards[1].v.Id] Reward.GameResourceReward of 'Lives' "
         "is "
         "refused: use lives"},
    };
    for (const auto& c : cases) {
        const auto faults = Check(Missions(c.rows));
        // A faulty case must yield exactly its one line: comparing the whole vector also catches a
        // second fault raised by the same mistake.
        if (c.fault.empty())
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
        else
            EXPECT_EQ(faults, std::vector<std::string>{c.fault}) << c.what;
    }
}

TEST(TableRules, AReferenceMayNameRowsOfEitherOfItsTablesAndRulesMustNameRealTables) {
    // The missions table is left out on purpose. Its absence must be the sole fault, which also
    // proves that the items' outputs resolved, one as a category and one as an item.
    auto faults = CheckTables(json::Parse(Rules), {{"categories.json", json::Parse(Categories)},
                                                   {"items.json", json::Parse(Items)}});
    EXPECT_EQ(faults, std::vector<std::string>{"table rules: no table missions.json to check"})
        << "'Stems' and 'rose' are both fine as an item's output";
}

} // namespace
} // namespace tools
