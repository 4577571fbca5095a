/*
 * Connects the collection feature to the rest of the program in two separate steps. The installer
 * binds the save serializer and four processors in the dependency container, each under the
 * interface by which other code asks for it. The registration function describes the feature's
 * enumerations, entity components, prices, rewards, saved record and views to the type registry.
 * The string names given there are independent of the C++ identifiers, so renaming a member in C++
 * leaves its registered name as it was until the string is edited too.
 */
#include "game/economy/collections/collections_module.hpp"

#include "app/persistence/profile_type_keys.hpp"
#include "ecs/context_info.hpp"
#include "game/economy/collections/collection_processors.hpp"
#include "game/economy/collections/collection_views.hpp"
#include "game/economy/collections/collections_serializer.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

// Two classes are bound to IPriceProcessor and two to IRewardProcessor, one for whole collections
// and one for single cards. A new kind of price or reward needs its own line here.
void CollectionsInstaller::Bind(runtime::di::Container& c) {
    c.Bind<CollectionsSerializer, app::IProfileSegmentSerializer>().AsSingle();
    c.Bind<CollectionPriceProcessor, IPriceProcessor>().AsSingle();
    c.Bind<CollectionRewardProcessor, IRewardProcessor>().AsSingle();
    c.Bind<CollectionItemPriceProcessor, IPriceProcessor>().AsSingle();
    c.Bind<CollectionItemRewardProcessor, IRewardProcessor>().AsSingle();
}

void RegisterCollectionsTypes(runtime::ModuleBuilder& m) {
    m.Enum<CollectionItemType>("Game.Collections.CollectionItemType")
        .Value("Collection", CollectionItemType::Collection)
        .Value("Activator", CollectionItemType::Activator)
        .Value("Result", CollectionItemType::Result);
    m.Enum<CollectionType>("Game.Collections.CollectionType")
        .Value("Manager", CollectionType::Manager)
        .Value("Animal", CollectionType::Animal)
        .Value("Device", CollectionType::Device)
        .Value("Farm", CollectionType::Farm);
    m.Enum<NotifyShowState>("Game.Collections.NotifyShowState")
        .Value("None", NotifyShowState::None)
        .Value("Planned", NotifyShowState::Planned)
        .Value("Shown", NotifyShowState::Shown);

    // Only this component and CCollectionItem list a field, their Id. The GameCtx attribute ties a
    // component to the game context, where CollectionsSerializer looks for it.
    ecs::DeclareComponent<CCollection>(m, "Game.Collections.CCollection")
        .Field("Id", &CCollection::Id)
        .Attr<GameCtx>();
    ecs::DeclareComponent<CCollectionItem>(m, "Game.Collections.CCollectionItem")
        .Field("Id", &CCollectionItem::Id)
        .Attr<GameCtx>();
    // Shared by both kinds of entity: on a collection it counts the collected sets, on a card the
    // copies held.
    ecs::DeclareComponent<CCollectedCount>(m, "Game.Collections.CCollectedCount").Attr<GameCtx>();
    ecs::DeclareComponent<CCollectedProgress>(m, "Game.Collections.CCollectedProgress").Attr<GameCtx>();
    ecs::DeclareComponent<CRemainRewards>(m, "Game.Collections.CRemainRewards").Attr<GameCtx>();
    ecs::DeclareComponent<CCollectionModel>(m, "Game.Collections.CCollectionModel").Attr<GameCtx>();
    ecs::DeclareComponent<CCollectionItemModel>(m, "Game.Collections.CCollectionItemModel").Attr<GameCtx>();
    ecs::DeclareComponent<CCollectionsNotifyState>(m, "Game.Collections.CCollectionsNotifyState")
        .Attr<GameCtx>();
    ecs::DeclareComponent<CCollectionsUnlockLevelIndex>(m, "Game.Collections.CCollectionsUnlockLevelIndex")
        .Attr<GameCtx>();
    ecs::DeclareComponent<CCollectionsUnlocked>(m, "Game.Collections.CCollectionsUnlocked").Attr<GameCtx>();

    m.Class<CollectionPrice>("Game.Collections.CollectionPrice").Implements<IPrice>();
    m.Class<CollectionItemPrice>("Game.Collections.CollectionItemPrice").Implements<IPrice>();
    m.Class<CollectionReward>("Game.Collections.CollectionReward").Implements<IReward>();
    m.Class<CollectionItemReward>("Game.Collections.CollectionItemReward").Implements<IReward>();

    // Version is a method returning a constant, not a data member, so it is registered as a
    // property with a getter. The setter does nothing, so a version read from stored data cannot
    // change the object.
    m.Struct<CollectionData>("Game.Collections.CollectionData")
        .Property(
            "Version", [](const CollectionData& d) { return d.Version(); },
            [](CollectionData&, std::int32_t) {})
        .Field("Id", &CollectionData::Id)
        .Field("CollectedCount", &CollectionData::CollectedCount)
        .Field("CollectionProgress", &CollectionData::CollectionProgress)
        .Field("RemainRewards", &CollectionData::RemainRewards);
    m.Struct<CollectionItemData>("Game.Collections.CollectionItemData")
        .Property(
            "Version", [](const CollectionItemData& d) { return d.Version(); },
            [](CollectionItemData&, std::int32_t) {})
        .Field("ItemId", &CollectionItemData::ItemId)
        .Field("Count", &CollectionItemData::Count);
    // Its two lists hold the structs registered just above.
    app::RegisterProfileRecord<CollectionsData>(m, "Serialization.CollectionsData")
        .Field("Collections", &CollectionsData::Collections)
        .Field("Items", &CollectionsData::Items);

    m.Class<CollectionsView>("Game.Collections.CollectionsView").Base<ui::UIView>();
    m.Class<CollectionItemSlotView>("Game.Collections.CollectionItemSlotView").Base<engine::Behaviour>();
    m.Class<CollectionListView>("Game.Collections.CollectionListView").Base<engine::Behaviour>();
    m.Class<CollectionItemShopView>("Game.Collections.CollectionItemShopView").Base<ui::UIView>();
}

} // namespace game
