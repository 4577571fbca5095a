// The rules every configuration table must keep, beyond what its reader can read. The content build
// (tools/table_checker) runs them before it ships the tables and the game runs them again while the
// tables load, so that neither takes what the other would refuse. This file and its .cpp depend on
// the JSON values of runtime/ only, so that the content build links them without the rest of app/.
//
// The rules are data (content/tables/table_rules.json), so that whoever adds a table or a field says
// there what it is:
//
//   {"tables": {"items.json": {"id": "_id",
//                              "references": {"_itemCategoryId": "item_categories.json",
//                                             "_contentItemIds[]": "items.json",
//                                             "_outputId": ["items.json", "item_categories.json"]},
//                              "required": ["_itemCategoryId"]}},
//    "counts": ["Count"], "durations": ["_timeout"], "durationSuffixes": ["Sec", "Min"],
//    "periods": ["LivesRestoreTimeSec"], "amounts": ["Amount"], "integers": ["LivesMax"],
//    "flags": ["Visible"], "texts": ["NameTerm"],
//    "refused": [{"type": "Reward.GameResourceReward", "field": "Id", "value": "Lives",
//                 "because": "grant lives as Models.PlayerLivesReward"}],
//    "known": [{"type": "Price.InappPrice", "field": "_productId", "what": "product of the store",
//               "values": ["gems.small"]}]}
//
// A table document is {"$type": ..., "$value": [rows]}. Refused, one fault each:
// - a row of a table with an id field whose id is missing, empty or not a text, and two rows with the
//   same id;
// - a reference (a path of fields, "[]" stepping into every element of an array) that is not a text
//   or names no row of any of its tables; an empty text refers to nothing and passes, unless the
//   path is among the table's "required";
// - wherever it sits in a row, a field named among the counts, durations (or ending in a duration
//   suffix), periods, amounts or integers that holds anything but a finite number (null, which leaves
//   the field at its default, passes); a negative count, duration or amount; a period of 0 or less;
//   an amount above `BalanceLimit`, and parts of one pack (a "Reward.PackReward") that add up past it
//   on one balance; an integer that is not whole or does not fit 32 bits; a field
//   named among the flags that holds anything but true or false, and one among the texts that holds
//   anything but a text;
// - an object of a refused envelope type whose field holds the refused value, and one of a "known"
//   type whose field holds none of the listed values.
// A fault reads "<file>: row <n> (<id field> '<id>'): [<field path>] <what>", rows counted from 0 as the
// database counts them and the path in the document's own terms ("ItemsCategoryCount[1].Category",
// "_reward.v.Rewards[2].v.Id").
#pragma once

#include "runtime/json/value.hpp"

#include <string>
#include <vector>

namespace app::TableRules {

/// The largest amount a balance takes. Balances are doubles; up to 2^53 every whole amount is one of
/// them, above it whole amounts are skipped, so that a grant of a few coins onto such a balance is
/// lost and what is paid and what is left no longer add up.
inline constexpr double BalanceLimit = 9007199254740992.0;

struct Table {
    std::string file; ///< the file name the rules know it by ("missions.json")
    runtime::json::Value document;
};

struct Options {
    /// A table that the rules name must be among those checked (the content build has them all; a
    /// game started on a partial folder fails on its own when it looks a missing table up).
    bool everyTableNamed = true;
};

/// Every fault of `tables` under `rules`, in table order and then row order.
std::vector<std::string> Check(const runtime::json::Value& rules, const std::vector<Table>& tables,
                               const Options& options = {});

/// The rules the game was built with (the text of content/tables/table_rules.json, read once).
const runtime::json::Value& BuiltInRules();

} // namespace app::TableRules
