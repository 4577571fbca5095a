/*
 * Walks the loaded tables and throws at the first value that breaks a rule, leaving the tables as
 * they are. Check runs the id rule over every table, then the rules for player rows and for
 * missions, whose tables it finds by the registered row class. Each rule passes the offending row,
 * its index, the field and a text to one function, which builds the message and throws, so later
 * rows and rules are not looked at.
 */
#include "game/shell/startup/table_checks.hpp"

#include "app/configdb/db_context.hpp"
#include "app/configdb/db_errors.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_info.hpp"
#include "runtime/types/type_registry.hpp"

#include <cmath>
#include <map>
#include <string>

namespace game::TableChecks {

namespace {

const runtime::TypeInfo* TypeOf(const app::IDbEntity& row) {
    return runtime::TypeRegistry::Current().Find(typeid(row));
}

// The fallback word keeps a message possible for a row whose class the registry does not know.
std::string ClassName(const app::IDbEntity& row) {
    const auto* type = TypeOf(row);
    return type ? std::string(type->Name()) : std::string("row");
}

/// "row 2 ('1003')": the row's place in its table, counted from 0 as the loader counts, and its id.
std::string RowText(const app::IDbEntity& row, std::size_t index) {
    std::string text = "row " + std::to_string(index);
    const app::DbEntityId id = row.Id();
    if (!id.IsEmpty() && id != app::DbEntityId::Single)
        text += " ('" + id.ToString() + "')";
    return text;
}

[[noreturn]] void Refuse(const app::IDbCollection& table, const app::IDbEntity& row, std::size_t index,
                         const std::string& field, const std::string& what) {
    // A table with an empty source is named by its row class instead, so the line still tells
    // which table is meant.
    const std::string source =
        table.Source().empty() ? std::string(table.EntityType().Name()) : table.Source();
    throw app::DbValidationException(source + ": " + RowText(row, index) + ": [" + ClassName(row) + "." +
                                     field + "] " + what);
}

/// The name the row's class gives its id in the tables.
std::string IdField(const app::IDbEntity& row) {
    // The first name that exists as a member wins, so a class with both "_id" and "Id" is reported
    // under "_id".
    if (const auto* type = TypeOf(row))
        for (const char* name : {"_id", "Id", "id"})
            if (type->FindMember(name))
                return name;
    return "id";
}

// Compares type descriptors by address, so only a table whose row class is exactly T matches. Null
// means that T is not registered or that no table holds it.
template <typename T>
const app::IDbCollection* TableOf(const app::IDbContext& db) {
    const runtime::TypeInfo* type = runtime::TypeRegistry::Current().Find(typeid(T));
    for (const auto* table : db.AllTables())
        if (type && &table->EntityType() == type)
            return table;
    return nullptr;
}

// The later row is the one reported. With the ids a, b, a, row 2 fails to enter the map, whose
// entry still holds 0, and the message names row 0 as the owner.
void UniqueIds(const app::IDbCollection& table) {
    std::map<std::string, std::size_t> first;
    const auto rows = table.GetItems();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const app::DbEntityId id = rows[i]->Id();
        // Rows without an id of their own are skipped, so several of them in one table do not
        // count as duplicates.
        if (id.IsEmpty() || id == app::DbEntityId::Single)
            continue;
        const auto [known, added] = first.emplace(id.ToString(), i);
        if (!added)
            Refuse(table, *rows[i], i, IdField(*rows[i]),
                   "'" + id.ToString() + "' is already the id of row " + std::to_string(known->second));
    }
}

void Lives(const app::IDbCollection& table) {
    const auto rows = table.GetItems();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The cast is unchecked and relies on the caller passing the table that was matched to
        // this class.
        const auto& player = static_cast<const PlayerModel&>(*rows[i]);
        if (player.LivesMax < 0)
            Refuse(table, player, i, "LivesMax",
                   runtime::Format("must not be negative, not {0}", player.LivesMax));
        // The negated comparison also refuses NaN, which compares false with everything. Infinity
        // is above 0, so it needs the second test.
        if (!(player.LivesRestoreTimeSec > 0) || !std::isfinite(player.LivesRestoreTimeSec))
            Refuse(table, player, i, "LivesRestoreTimeSec",
                   runtime::Format("must be above 0, not {0}", player.LivesRestoreTimeSec));
        // Zero is allowed here, unlike in the restore time above, and NaN is again refused by the
        // negation.
        if (!(player.LivesMaxRestoreTimeSec >= 0))
            Refuse(table, player, i, "LivesMaxRestoreTimeSec",
                   runtime::Format("must not be negative, not {0}", player.LivesMaxRestoreTimeSec));
    }
}

// With no category table, a mission that lists a category is refused, while one with an empty list
// passes. The field carries the entry's position, so the second entry reads
// "ItemsCategoryCount[1].Category".
void MissionCategories(const app::IDbCollection& missions, const app::IDbCollection* categories) {
    const auto rows = missions.GetItems();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& mission = static_cast<const MissionModel&>(*rows[i]);
        for (std::size_t c = 0; c < mission.ItemsCategoryCount.size(); ++c) {
            const app::DbEntityId& category = mission.ItemsCategoryCount[c].Category;
            if (!categories || !categories->TryFindEntity(category))
                Refuse(missions, mission, i, "ItemsCategoryCount[" + std::to_string(c) + "].Category",
                       "no item category '" + category.ToString() + "'");
        }
    }
}

} // namespace

void Check(const app::IDbContext& db) {
    // Ids first: the lookups below go through each table's map of ids.
    for (const auto* table : db.AllTables())
        UniqueIds(*table);
    if (const auto* player = TableOf<PlayerModel>(db))
        Lives(*player);
    // A missing mission table skips the rule, but a missing category table is passed on as null
    // and makes each listed category fail.
    if (const auto* missions = TableOf<MissionModel>(db))
        MissionCategories(*missions, TableOf<ItemCategoryModel>(db));
}

} // namespace game::TableChecks
