// Balances on the game context. `Set` and `Change` commit the table, so every group and update
// listener of its carrier sees one update (this is what re-evaluates the subscribed prices). No bound
// is applied anywhere.
#pragma once

#include "game/economy/api/game_resource_ids.hpp"

namespace game {

class GameContext;

namespace CGameResourcesExtensions {
/// The amount under `id`; 0 without a table or an entry.
double Get(GameContext& ctx, const GameResourceId& id);
/// Sets the entry (adding the table when missing) and commits.
void Set(GameContext& ctx, const GameResourceId& id, double value);
/// Adds `delta` to the entry (a missing entry counts as 0) and commits.
void Change(GameContext& ctx, const GameResourceId& id, double delta);
/// False without a table; else whether it has an entry for `id` (an entry of 0 counts).
bool Has(GameContext& ctx, const GameResourceId& id);
} // namespace CGameResourcesExtensions

namespace DisplayTagsEnabledExtensions {
bool IsDisplayTagEnabled(GameContext& ctx, const DisplayTag& tag);
} // namespace DisplayTagsEnabledExtensions

} // namespace game
