// The mission data of one location: rebuilt from each mission's model, forgotten when the mission is
// left.
#pragma once

#include "game/mission/api/mission_data.hpp"

namespace game {

class MissionData final : public IMissionData {
public:
    runtime::Task<> InitializeAsync(std::shared_ptr<MissionRuntimeModel> model) override;
    void Shutdown() override;
    bool IsInitialized() const override { return _context != nullptr; }

    using IDbContext::All;
    const app::IDbCollection& All(const runtime::TypeInfo& entityType) const override;
    std::vector<const app::IDbCollection*> AllTables() const override;

private:
    const app::IDbContext& Context() const;

    std::shared_ptr<MissionRuntimeModel> _model; // keeps the rows alive with the database
    std::shared_ptr<app::IDbContext> _context;
};

} // namespace game
