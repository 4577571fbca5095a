/*
 * Brings the economy's part of the game context into a complete state. Components come first, each
 * added only if absent, so a loaded profile keeps its data. The starting balances follow, since
 * they are written into the resource table.
 */
#include "game/economy/player_initialize_system.hpp"

#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"

namespace game {

namespace {
/// Adds a missing table, emptied (a pooled instance keeps its old entries); a present one stays.
template <typename C>
void AddEmpty(GameContext& game) {
    if (!game.Has<C>())
        game.Add<C>(true).Clear();
}
} // namespace

void PlayerInitializeSystem::Initialize() {
    AddEmpty<CGameResources>(_game);
    AddEmpty<CLastPurchaseTime>(_game);
    // This component keeps its list in Value, so it is emptied there instead of through AddEmpty.
    if (!_game.Has<CActiveBankItems>())
        _game.Add<CActiveBankItems>(true).Value.clear();
    AddEmpty<CLastTimeoutTime>(_game);
    AddEmpty<CBankItemOfferTime>(_game);
    if (!_game.Has<CDisplayTagsEnabled>()) {
        std::vector<DisplayTag> tags;
        tags.reserve(4);
        _game.Set<CDisplayTagsEnabled>(tags);
    }
    const PlayerModel& player = _data.Unique<PlayerModel>();
    // Each currency is checked by itself: a profile that holds only one of them keeps it and
    // receives the other's starting amount.
    if (!CGameResourcesExtensions::Has(_game, GameResourceId::SoftCurrency))
        CGameResourcesExtensions::Set(_game, GameResourceId::SoftCurrency, player.Soft);
    if (!CGameResourcesExtensions::Has(_game, GameResourceId::HardCurrency))
        CGameResourcesExtensions::Set(_game, GameResourceId::HardCurrency, player.Hard);
}

} // namespace game
