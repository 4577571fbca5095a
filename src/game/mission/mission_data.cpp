/*
 * Holds the database of the current mission, built in memory from the collections of the runtime
 * model. Queries pass through one checked accessor, so reading before initialization or after
 * shutdown throws instead of giving empty tables.
 */
#include "game/mission/mission_data.hpp"

#include "app/configdb/context_builder.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "runtime/errors.hpp"

namespace game {

runtime::Task<> MissionData::InitializeAsync(std::shared_ptr<MissionRuntimeModel> model) {
    if (!model)
        throw runtime::ArgumentNullException("model");
    // The old data goes before the build starts, so while it runs, or if it fails, `IsInitialized`
    // is false. A null model is refused earlier and leaves the old data in place.
    Shutdown();
    app::MemoryCtxBuilder builder(model->Collections());
    auto context = co_await builder.BuildAsync(nullptr);
    _model = std::move(model);
    _context = std::move(context);
}

// The context goes before the model, because its rows live in the model.
void MissionData::Shutdown() {
    _context.reset();
    _model.reset();
}

const app::IDbContext& MissionData::Context() const {
    if (!_context)
        throw runtime::InvalidOperationException("MissionData is not initialized!");
    return *_context;
}

const app::IDbCollection& MissionData::All(const runtime::TypeInfo& entityType) const {
    return Context().All(entityType);
}

std::vector<const app::IDbCollection*> MissionData::AllTables() const {
    return Context().AllTables();
}

} // namespace game
