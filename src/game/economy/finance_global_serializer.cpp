/*
 * Converts the economy components of the game context to a saved record and back. Writing copies
 * each table into a list of items and turns active bank items into ids. Reading replaces the
 * content of each component it reaches, so a profile can be read twice; the active bank items wait
 * until the configuration can turn their ids back into models.
 */
#include "game/economy/finance_global_serializer.hpp"

#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "runtime/log.hpp"

namespace game {

namespace {

// A missing component gives an empty list, the same result as an empty table, so the record cannot
// tell the two apart.
template <typename C, typename Item>
std::vector<Item> Items(GameContext& game) {
    std::vector<Item> items;
    if (const auto* table = game.Get<C>())
        for (const auto& [key, value] : table->Value())
            items.push_back(Item::Convert(key, value));
    return items;
}

/// Empties the table, sets every item with a key in order (a later key wins) and commits once.
template <typename C, typename Item>
void Fill(GameContext& game, const std::optional<std::vector<Item>>& items) {
    auto& table = game.Add<C>(true);
    // Clearing comes before the check for a list, so a record without one still empties the table
    // and no entry of an earlier read survives. For example, a table holding a=5 that reads a=1,
    // an empty key and a=3 ends with only a=3.
    table.Clear();
    if (items)
        for (const auto& item : *items)
            if (!item.Key.IsEmpty())
                table.Set(item.Key, item.Value);
    game.CommitChanges<C>();
}

// Resource ids test emptiness by `IsDefault`.
template <>
void Fill<CGameResources, ResourceItem>(GameContext& game,
                                        const std::optional<std::vector<ResourceItem>>& items) {
    auto& table = game.Add<CGameResources>(true);
    table.Clear();
    if (items)
        for (const auto& item : *items)
            if (!item.Key.IsDefault())
                table.Set(item.Key, item.Value);
    game.CommitChanges<CGameResources>();
}

} // namespace

std::shared_ptr<FinanceGlobalData> FinanceGlobalSerializer::DoSerialize() {
    auto record = std::make_shared<FinanceGlobalData>();
    record->Resources = Items<CGameResources, ResourceItem>(_game);
    record->PurchaseTime = Items<CLastPurchaseTime, TimeItem>(_game);
    record->DisplayTime = Items<CBankItemOfferTime, TimeItem>(_game);
    // Without the component the field keeps its default; DoDeserialize turns an absent list into
    // an empty one.
    if (const auto* tags = _game.Get<CDisplayTagsEnabled>())
        record->DisplayTags = tags->Value;
    record->TimeoutTime = Items<CLastTimeoutTime, TimeItem>(_game);
    // Ids are saved because the model pointers are valid only for the running configuration. Null
    // entries are left out.
    std::vector<app::DbEntityId> active;
    if (const auto* items = _game.Get<CActiveBankItems>())
        for (const BankItemModel* item : items->Value)
            if (item)
                active.push_back(item->_id);
    record->ActiveItems = std::move(active);
    return record;
}

// Everything that needs no configuration is read before the IsBuilt check. Returning there leaves
// CActiveBankItems as it was, not emptied.
void FinanceGlobalSerializer::DoDeserialize(const FinanceGlobalData& record) {
    Fill<CGameResources, ResourceItem>(_game, record.Resources);
    Fill<CLastPurchaseTime, TimeItem>(_game, record.PurchaseTime);
    Fill<CBankItemOfferTime, TimeItem>(_game, record.DisplayTime);
    {
        std::vector<DisplayTag> tags;
        tags.reserve(4);
        if (record.DisplayTags)
            for (const auto& tag : *record.DisplayTags)
                if (!tag.IsDefault())
                    tags.push_back(tag);
        _game.Set<CDisplayTagsEnabled>(tags);
    }
    Fill<CLastTimeoutTime, TimeItem>(_game, record.TimeoutTime);
    // The profile is first read before the configuration is built; the active items name configured
    // items, so they are read with the location, when the profile is read again.
    if (!_data.IsBuilt())
        return;
    std::vector<const BankItemModel*> active;
    if (record.ActiveItems)
        for (const auto& id : *record.ActiveItems) {
            // The configuration owns the models; the component stores plain pointers to them. The
            // saved order is kept for the ids that are found.
            if (const auto* item = _data.TryGet<BankItemModel>(id))
                active.push_back(item);
            else
                runtime::Log::Warning("[Finance] Saved active bank item '" + id.ToString() +
                                      "' is no longer configured; skipped");
        }
    _game.Set<CActiveBankItems>(active);
}

} // namespace game
