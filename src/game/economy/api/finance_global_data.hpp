// The economy's saved record ("Serialization.FinanceGlobalData", global part of the profile): the
// resource table, the bank's per-item times, the enabled display tags and the active bank items. An
// absent list is left out of the JSON and reads as absent.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "app/persistence/profile_data.hpp"
#include "game/economy/api/game_resource_ids.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

/// One dictionary entry as {"Key", "Value"}.
template <typename K, typename V>
struct KeyValueItem {
    K Key{};
    V Value{};
    static KeyValueItem Convert(const K& key, const V& value) { return KeyValueItem{key, value}; }
    friend bool operator==(const KeyValueItem&, const KeyValueItem&) = default;
};

using ResourceItem = KeyValueItem<GameResourceId, double>;
using TimeItem = KeyValueItem<app::DbEntityId, std::int64_t>;

struct FinanceGlobalData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }

    std::optional<std::vector<ResourceItem>> Resources;
    std::optional<std::vector<TimeItem>> PurchaseTime;
    std::optional<std::vector<TimeItem>> DisplayTime;
    std::optional<std::vector<DisplayTag>> DisplayTags;
    std::optional<std::vector<TimeItem>> TimeoutTime;
    std::optional<std::vector<app::DbEntityId>> ActiveItems;
};

} // namespace game
