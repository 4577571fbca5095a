/*
 * Forwards table lookups to the database in `Context`; they go through `Built`, so a lookup before
 * the database is set throws instead of dereferencing null.
 */
#include "game/shell/game_data.hpp"

#include "runtime/errors.hpp"

namespace game {

const app::IDbContext& GameData::Built() const {
    if (!Context)
        throw runtime::InvalidOperationException("The configuration database is not built yet");
    return *Context;
}

const app::IDbCollection& GameData::All(const runtime::TypeInfo& entityType) const {
    return Built().All(entityType);
}

std::vector<const app::IDbCollection*> GameData::AllTables() const {
    return Built().AllTables();
}

} // namespace game
