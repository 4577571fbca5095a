// The configuration database as the game reads it. Usable once the start-up has built it; a query
// before that is an `InvalidOperationException`.
#pragma once

#include "app/configdb/db_context.hpp"

namespace game {

class IGameData : public app::IDbContext {
public:
    /// False until the start-up has built the configuration database; reads fail before.
    virtual bool IsBuilt() const = 0;
};

} // namespace game
