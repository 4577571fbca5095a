// Card collections: the enumerations, the game-context components that count what the player holds,
// and the prices and rewards that pay with cards or grant them. The feature is installed but dormant:
// nothing creates collection entities (they only come back from a saved segment) or builds these
// prices and rewards yet.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "game/economy/api/finance_contracts.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace game {

class CollectionModel;
class CollectionItemModel;

enum class CollectionItemType : std::int32_t { Collection = 1, Activator = 2, Result = 3 };
enum class CollectionType : std::int32_t { Manager = 0, Animal = 1, Device = 2, Farm = 3 };
enum class NotifyShowState : std::int32_t { None = 1, Planned = 2, Shown = 3 };
enum class CollectionEffectType : std::int32_t {
    DecreaseUpgradeManagerPrice = 1,
    PrecycleSpeedIncrease = 2,
    ProductionSpeedIncrease = 3,
    IncreaseProduction = 4,
    TrainSpeedIncrease = 5,
    WagonSpeedIncrease = 6,
    BarnCapacity = 7,
    TrainCapacity = 8,
    WagonCollectionSpeed = 9,
    TrainLoadingSpeed = 10,
};

/// Marks a collection entity.
struct CCollection final : ecs::IComponent {
    std::int32_t Id = 0;
};
/// Marks a collection-item (card) entity.
struct CCollectionItem final : ecs::IComponent {
    std::int32_t Id = 0;
};
/// How many of this collection or card the player has.
struct CCollectedCount final : ecs::ValueComponent<std::int32_t> {};
/// Everything collection rewards ever granted to a collection; payments do not lower it.
struct CCollectedProgress final : ecs::ValueComponent<std::int32_t> {};
/// Kept and saved with a collection; no rule reads or changes it.
struct CRemainRewards final : ecs::ValueComponent<std::int32_t> {};
/// Declared for the descriptions; nothing sets them.
struct CCollectionModel final : ecs::ValueComponent<const CollectionModel*> {};
struct CCollectionItemModel final : ecs::ValueComponent<const CollectionItemModel*> {};
struct CCollectionsNotifyState final : ecs::ValueComponent<NotifyShowState>, ecs::IUnique {};
struct CCollectionsUnlockLevelIndex final : ecs::ValueComponent<std::int32_t>, ecs::IUnique {};
struct CCollectionsUnlocked final : ecs::IComponent, ecs::IUnique {};

/// Pays `Count` of one collection.
class CollectionPrice final : public IPrice {
public:
    CollectionPrice(std::int32_t count, std::int32_t collectionId)
        : Count(count)
        , CollectionId(collectionId) {}
    std::int32_t Count;
    std::int32_t CollectionId;
};

/// Pays `Count` of one card.
class CollectionItemPrice final : public IPrice {
public:
    CollectionItemPrice(CollectionItemType type, std::int32_t count, std::int32_t itemId)
        : Type(type)
        , Count(count)
        , ItemId(itemId) {}
    CollectionItemType Type;
    std::int32_t Count;
    std::int32_t ItemId;
};

/// Grants `Count` to a collection's count and progress.
class CollectionReward final : public IReward, public IAnalyticsItem, public IAddable {
public:
    CollectionReward(std::int32_t count, std::int32_t collectionId)
        : Count(count)
        , CollectionId(collectionId) {}

    std::string ViewId() const override { return {}; }
    /// "collection #<id> <count>".
    std::string AnalyticsId() const override;
    /// "CollectionReward id <id> count <count>".
    std::string ToString() const override;
    /// The summed count with this reward's collection id; another class is an
    /// `InvalidOperationException` naming both classes.
    std::shared_ptr<IReward> GetAddition(const IReward* other) const override;

    std::int32_t Count;
    std::int32_t CollectionId;
};

/// Grants `Count` cards of one item.
class CollectionItemReward final : public IReward, public IAnalyticsItem, public IAddable {
public:
    CollectionItemReward(std::int32_t count, std::int32_t itemId)
        : Count(count)
        , ItemId(itemId) {}
    CollectionItemReward(std::int32_t count, std::int32_t itemId, std::optional<game::CollectionType> type)
        : Count(count)
        , ItemId(itemId)
        , CollectionType(type) {}

    std::string ViewId() const override { return {}; }
    /// "coll_" and the collection type's name in lower case; "coll_activator" without a type.
    std::string AnalyticsId() const override;
    /// "CollectionItemReward id <item id> count <count>".
    std::string ToString() const override;
    /// The summed count with this reward's item id and no collection type; another class is an
    /// `InvalidOperationException` naming both classes.
    std::shared_ptr<IReward> GetAddition(const IReward* other) const override;

    std::int32_t Count;
    std::int32_t ItemId;
    std::optional<game::CollectionType> CollectionType;
};

/// "Manager", "Animal", "Device", "Farm".
std::string_view CollectionTypeName(CollectionType type);

} // namespace game
