// The descriptions of the collections, as an editor asset would hold them. Nothing loads the asset
// yet; the classes exist so that the components and views have their types.
#pragma once

#include "game/economy/collections/collection_types.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IPrice;
class IReward;

class CollectionItemModelBase {
public:
    virtual ~CollectionItemModelBase() = default;
    virtual CollectionItemType Type() const = 0;
    /// None for an activator; the stored type otherwise.
    std::optional<game::CollectionType> CollectionType() const;

    std::int32_t Id = 0;
    std::string NameTerm;
    std::string IconName;
    game::CollectionType StoredCollectionType = game::CollectionType::Manager;
};

class CollectionItemModel final : public CollectionItemModelBase {
public:
    CollectionItemType Type() const override { return StoredType; }

    std::shared_ptr<IPrice> Price;
    CollectionItemType StoredType = CollectionItemType::Collection;
};

class CollectionResultItemModel final : public CollectionItemModelBase {
public:
    CollectionItemType Type() const override { return CollectionItemType::Result; }
};

struct CollectionEffectModel {
    CollectionEffectModel() = default;
    CollectionEffectModel(CollectionEffectType effectType, double effectValueBase, std::string effectViewName)
        : EffectType(effectType)
        , ViewName(std::move(effectViewName))
        , BaseValue(effectValueBase) {}

    CollectionEffectType EffectType = CollectionEffectType::DecreaseUpgradeManagerPrice;
    std::string ViewName;
    double BaseValue = 0;
};

class CollectionModel final {
public:
    static constexpr int NumItems = 4;
    static constexpr int NumActivators = 1;

    /// The items in order, then the activator.
    std::vector<const CollectionItemPrice*> AllItems() const;

    std::int32_t Id = 0;
    game::CollectionType Type = game::CollectionType::Manager;
    std::string NameTerm;
    std::int32_t UnlockLevelId = 0;
    std::vector<CollectionItemPrice> Items;
    std::optional<CollectionItemPrice> Activator;
    std::int32_t ResultItemId = 0;
    std::int32_t CollectCount = 0;
    std::shared_ptr<IReward> CollectReward;
    CollectionEffectModel Effect;
    std::int32_t UnlockBuyAfterLevel = 0;
};

class CollectionItemsListModel final {
public:
    /// The first entry with that id, or null.
    const CollectionItemModel* TryGetItem(std::int32_t id) const;
    const CollectionResultItemModel* TryGetResult(std::int32_t id) const;
    /// `KeyNotFoundException` "Cannot find CollectionItemModel id={0}" and the like when missing.
    const CollectionItemModel& GetItem(std::int32_t id) const;
    const CollectionResultItemModel& GetResult(std::int32_t id) const;
    /// An item first, then a result.
    const CollectionItemModelBase& GetBaseItem(std::int32_t id) const;

    std::vector<CollectionItemModel> Items;
    std::vector<CollectionResultItemModel> Results;
};

class CollectionItemsListHolder final {
public:
    static constexpr std::string_view AssetName = "CollectionItemsList";
    CollectionItemsListModel Model;
};

} // namespace game
