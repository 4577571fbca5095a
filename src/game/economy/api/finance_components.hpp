// The economy's state on the game context: the resource table, the enabled display tags and the
// bank's bookkeeping. All are unique components (one carrier each), created on demand; times are
// trusted-clock UTC ticks (100 ns since 0001-01-01), amounts unrounded doubles (negative allowed).
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "game/economy/api/game_resource_ids.hpp"

#include <cstdint>
#include <vector>

namespace game {

struct BankItemModel;

/// The amount of every currency, lives and booster the player owns.
struct CGameResources final : ecs::DictionaryComponent<GameResourceId, double>, ecs::IUnique {};

/// The display tags enabled so far, in the order they were enabled.
struct CDisplayTagsEnabled final : ecs::ValueComponent<std::vector<DisplayTag>>, ecs::IUnique {};

/// The bank items active now; the rows belong to the configuration database. Walk a copy: the list
/// is replaced by updates that screens can start while you iterate.
struct CActiveBankItems final : ecs::ValueComponent<std::vector<const BankItemModel*>>, ecs::IUnique {};

/// Per bank item: when it last became active (was reported as offered).
struct CBankItemOfferTime final : ecs::DictionaryComponent<app::DbEntityId, std::int64_t>, ecs::IUnique {};

/// Per bank item: when it was last bought.
struct CLastPurchaseTime final : ecs::DictionaryComponent<app::DbEntityId, std::int64_t>, ecs::IUnique {};

/// Per bank item: when its timeout was last recorded.
struct CLastTimeoutTime final : ecs::DictionaryComponent<app::DbEntityId, std::int64_t>, ecs::IUnique {};

/// Asks the bank to recompute the active items.
struct CBankItemsUpdateRequest final : ecs::IComponent, ecs::IUnique {};

} // namespace game
