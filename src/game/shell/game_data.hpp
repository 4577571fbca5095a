// The configuration database behind `IGameData`: empty until the start-up hands it the built database.
#pragma once

#include "game/shell/api/game_data.hpp"

#include <memory>

namespace game {

class GameData final : public IGameData {
public:
    /// Set once the database is built; none before.
    std::shared_ptr<app::IDbContext> Context;

    bool IsBuilt() const override { return Context != nullptr; }
    using IDbContext::All;
    const app::IDbCollection& All(const runtime::TypeInfo& entityType) const override;
    std::vector<const app::IDbCollection*> AllTables() const override;

private:
    const app::IDbContext& Built() const;
};

} // namespace game
