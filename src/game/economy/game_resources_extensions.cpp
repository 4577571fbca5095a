/*
 * Reads and changes resource balances on the game context, and looks up enabled display tags
 * there. Reads leave the context as it is: without a table a balance is 0 and nothing is held.
 * Writes create the table if needed, change it in place and then commit, as the context is told of
 * the change only by that call.
 */
#include "game/economy/api/game_resources_extensions.hpp"

#include "game/economy/api/finance_components.hpp"
#include "game/shell/api/game_contexts.hpp"

#include <algorithm>

namespace game {

namespace {
/// The table, added empty when missing (a pooled instance keeps its old entries).
CGameResources& Table(GameContext& ctx) {
    if (auto* table = ctx.Get<CGameResources>())
        return *table;
    auto& table = ctx.Add<CGameResources>(true);
    table.Clear();
    return table;
}
} // namespace

double CGameResourcesExtensions::Get(GameContext& ctx, const GameResourceId& id) {
    const auto* table = ctx.Get<CGameResources>();
    return table ? table->Get(id) : 0.0;
}

void CGameResourcesExtensions::Set(GameContext& ctx, const GameResourceId& id, double value) {
    Table(ctx).Set(id, value);
    ctx.CommitChanges<CGameResources>();
}

// Adds delta to the stored balance: 10 with -3 becomes 7. The result is not clamped here.
void CGameResourcesExtensions::Change(GameContext& ctx, const GameResourceId& id, double delta) {
    auto& table = Table(ctx);
    table.Set(id, table.Get(id) + delta);
    ctx.CommitChanges<CGameResources>();
}

// Tells a stored 0 from an entry that was never set, which Get can't do.
bool CGameResourcesExtensions::Has(GameContext& ctx, const GameResourceId& id) {
    const auto* table = ctx.Get<CGameResources>();
    return table && table->ContainsKey(id);
}

bool DisplayTagsEnabledExtensions::IsDisplayTagEnabled(GameContext& ctx, const DisplayTag& tag) {
    const auto* tags = ctx.Get<CDisplayTagsEnabled>();
    return tags && std::find(tags->Value.begin(), tags->Value.end(), tag) != tags->Value.end();
}

} // namespace game
