// The checks the content build runs over the configuration tables before it ships them. The rules are
// data (content/tables/table_rules.json), so that whoever adds a table or a field says there what it
// refers to:
//
//   {"tables": {"items.json": {"id": "_id", "references": {"_itemCategoryId": "item_categories.json",
//                                                            "_contentItemIds[]": "items.json",
//                                                            "_outputId": ["items.json",
//                                                            "item_categories.json"]}}},
//    "counts": ["Amount", "Count"], "periods": ["_timeout"], "periodSuffixes": ["Sec", "Min"],
//    "refused": [{"type": "Reward.GameResourceReward", "field": "Id", "value": "Lives",
//                 "because": "grant lives as Models.PlayerLivesReward"}]}
//
// A table document is {"$type": ..., "$value": [rows]}. Refused, one fault each:
// - two rows of a table with the same id (the table's "id" field);
// - a reference (a path of fields, "[]" stepping into every element of an array) whose text names no
//   row of any of its tables; an empty text refers to nothing and passes;
// - a negative number in a field named among the counts, the periods or ending in a period suffix,
//   wherever it sits in a row;
// - an object of a refused envelope type whose field holds the refused value.
// A fault reads "<file>: row <n> (<id field> '<id>'): [<field path>] <what>", rows counted from 0 as the
// game's loader counts them and the path in the document's own terms ("ItemsCategoryCount[1].Category",
// "_reward.v.Rewards[2].v.Id").
#pragma once

#include "runtime/json/value.hpp"

#include <string>
#include <vector>

namespace tools {

struct TableDocument {
    std::string file; ///< the file name the rules know it by ("missions.json")
    runtime::json::Value document;
};

/// Every fault of `tables` under `rules`, in table order and then row order. A rule that names a table
/// not among `tables` is a fault of the rules.
std::vector<std::string> CheckTables(const runtime::json::Value& rules,
                                     const std::vector<TableDocument>& tables);

} // namespace tools
