// Card collections: the saved segment (empty arrays on a new profile, counts of 0 left out, a round
// trip through JSON) and the four processors' rules.
#include "ecs/ecs.hpp"
#include "ecs/entity.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/collections/collection_processors.hpp"
#include "game/economy/collections/collection_types.hpp"
#include "game/economy/collections/collection_views.hpp"
#include "game/economy/collections/collections_serializer.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "main/catalogue.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace game {
namespace {

// Removes spaces and newlines, even inside quoted strings, so expected JSON can be written on one
// line whatever the serializer's indentation. It suits texts whose values contain no spaces.
std::string Compact(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }),
               text.end());
    return text;
}

class CollectionsTest : public ::testing::Test {
protected:
    // The types are registered before the contexts are made, since the contexts are set up from
    // the registered components.
    CollectionsTest() {
        petal::RegisterAllTypes(*registry);
        contexts = std::make_unique<EcsContexts>();
    }
    // The ECS instance is shared by the process, so it is destroyed here, after the contexts that
    // use it; otherwise entities could leak into the next test.
    ~CollectionsTest() override {
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }
    IEcsContexts& Contexts() { return *contexts; }
    std::string Json(const CollectionsData& record) {
        return Compact(runtime::json::JsonSerializer().Serialize(record));
    }

    // Declared before the contexts, so it is destroyed after them.
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<EcsContexts> contexts;

    // Adds a collection entity straight to the game context, without a processor. Remaining
    // rewards are fixed at 2, the value the saved record is expected to hold.
    ecs::Entity& Collection(std::int32_t id, std::int32_t count, std::int32_t progress = 0) {
        ecs::Entity& e = Contexts().Game().CreateEntity();
        e.Add<CCollection>().Id = id;
        e.Set<CCollectedCount>(count);
        e.Set<CCollectedProgress>(progress);
        e.Set<CRemainRewards>(2);
        return e;
    }
    // A card has a count but no progress and no remaining rewards, unlike a collection.
    ecs::Entity& Item(std::int32_t id, std::int32_t count) {
        ecs::Entity& e = Contexts().Game().CreateEntity();
        e.Add<CCollectionItem>().Id = id;
        e.Set<CCollectedCount>(count);
        return e;
    }
};

TEST_F(CollectionsTest, ANewProfileWritesTwoEmptyArraysAndCountsOfZeroAreLeftOut) {
    CollectionsSerializer serializer(Contexts().Game());
    // The serializer returns the segment's base type, and the cast is good because this one
    // produces CollectionsData. With no entities yet, both arrays must still be written, as empty
    // ones.
    auto empty = std::static_pointer_cast<CollectionsData>(serializer.Serialize());
    EXPECT_EQ(Json(*empty),
              R"({"t":"Serialization.CollectionsData","v":{"Version":1,"Collections":[],"Items":[]}})");

    // The count alone decides whether an entity is saved, so a progress of 9 is lost when the
    // count is 0.
    Collection(1, 0, 9); // nothing held: its progress is not kept
    Collection(2, 3, 5);
    Item(10, 0);
    // The saved count holds at most 65535. 70000 must stop at that limit; wrapping around would
    // give 70000 - 65536 = 4464.
    Item(11, 70000); // beyond the field's range
    auto record = std::static_pointer_cast<CollectionsData>(serializer.Serialize());
    ASSERT_EQ(record->Collections.size(), 1u);
    EXPECT_EQ(record->Collections[0],
              (CollectionData{.Id = 2, .CollectedCount = 3, .CollectionProgress = 5, .RemainRewards = 2}));
    ASSERT_EQ(record->Items.size(), 1u);
    EXPECT_EQ(record->Items[0], (CollectionItemData{.ItemId = 11, .Count = 65535}));
}

TEST_F(CollectionsTest, TheSegmentReadsBackIntoEntities) {
    CollectionsData record;
    record.Collections = {{.Id = 4, .CollectedCount = 7, .CollectionProgress = 12, .RemainRewards = 3}};
    record.Items = {{.ItemId = 40, .Count = 2}, {.ItemId = 41, .Count = 5}};
    const std::string text = runtime::json::JsonSerializer().Serialize(record);
    // Each card record carries its own version next to the one of the whole segment.
    EXPECT_NE(Compact(text).find(R"({"Version":1,"ItemId":40,"Count":2})"), std::string::npos) << text;
    auto read =
        std::make_shared<CollectionsData>(runtime::json::JsonSerializer().Deserialize<CollectionsData>(text));
    CollectionsSerializer serializer(Contexts().Game());
    // The context holds no entities at this point, so reading the segment has to create them; the
    // lookups by id below then find them.
    serializer.Deserialize(read);
    ecs::Entity& c = CollectionEntities::Collection(Contexts(), 4);
    EXPECT_EQ(c.Get<CCollectedCount>(0), 7);
    EXPECT_EQ(c.Get<CCollectedProgress>(0), 12);
    EXPECT_EQ(c.Get<CRemainRewards>(0), 3);
    EXPECT_EQ(CollectionEntities::Item(Contexts(), 41).Get<CCollectedCount>(0), 5);
    // Writing again from the entities closes the circle. The arrays are compared element by
    // element, so the order of the records has to survive as well.
    auto again = std::static_pointer_cast<CollectionsData>(serializer.Serialize());
    EXPECT_EQ(again->Collections, record.Collections);
    EXPECT_EQ(again->Items, record.Items);
}

TEST_F(CollectionsTest, PricesPayDownToZeroRewardsGrowCountAndProgressAndUnknownIdsFail) {
    ecs::Entity& c = Collection(1, 3, 3);
    ecs::Entity& card = Item(7, 1);
    CollectionPriceProcessor collectionPrice(Contexts());
    CollectionItemPriceProcessor itemPrice(Contexts());
    CollectionRewardProcessor collectionReward(Contexts());
    CollectionItemRewardProcessor itemReward(Contexts());
    // Comes before the subscription and the reward, so that the processor is ready to pass an
    // entity's change on to its listener.
    collectionPrice.Initialize();

    // The arguments are count, then id: five of collection 1, of which three are held, so it can't
    // be paid yet.
    auto price = std::make_shared<CollectionPrice>(5, 1);
    std::vector<bool> answers;
    // Subscribing must not answer by itself: after the reward lifts the count from 3 to 5, the
    // list has to hold exactly one entry. The reward changes both count and progress, yet one
    // answer is expected.
    collectionPrice.SubscribeEnoughChanged(price, [&](bool enough) { answers.push_back(enough); });
    EXPECT_FALSE(collectionPrice.IsEnough(*price));
    (void)collectionReward.ProcessAsync(std::make_shared<CollectionReward>(2, 1));
    EXPECT_EQ(c.Get<CCollectedCount>(0), 5);
    EXPECT_EQ(c.Get<CCollectedProgress>(0), 5);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "an entity update re-evaluates the listeners";

    (void)collectionPrice.ProcessAsync(std::make_shared<CollectionPrice>(9, 1));
    // The payment asks for 9 with 5 held. ProcessAsync doesn't refuse, it stops at 0, so a caller
    // that must not underpay has to ask IsEnough first.
    EXPECT_EQ(c.Get<CCollectedCount>(0), 0) << "never negative";
    EXPECT_EQ(c.Get<CCollectedProgress>(0), 5) << "payments leave the progress";

    (void)itemReward.ProcessAsync(std::make_shared<CollectionItemReward>(4, 7));
    // One card held plus four granted gives five.
    EXPECT_EQ(card.Get<CCollectedCount>(0), 5);
    // Holding exactly the price is enough: five cards against a price of five.
    EXPECT_TRUE(itemPrice.IsEnough(CollectionItemPrice(CollectionItemType::Collection, 5, 7)));
    EXPECT_EQ(collectionReward.GetLabelAsync(std::make_shared<CollectionReward>(12, 1), LabelOptions::Default)
                  .Result(),
              "12");

    // An unknown id is an error and not a plain "not enough". IsEnough throws at the call itself,
    // while the reward below keeps its exception in the task until the result is read.
    EXPECT_THROW(collectionPrice.IsEnough(CollectionPrice(1, 99)), runtime::KeyNotFoundException);
    auto failed = itemReward.ProcessAsync(std::make_shared<CollectionItemReward>(1, 99));
    try {
        failed.Result();
        // Reached only when reading the result didn't throw, so a silent success fails the test.
        ADD_FAILURE() << "a card without an entity";
    } catch (const runtime::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Dont exist collection item entity with id: 99");
    }
}

TEST_F(CollectionsTest, RewardsAddUpWithinTheirClassAndReportTheirAnalyticsIds) {
    CollectionItemReward farm(2, 5, CollectionType::Farm);
    EXPECT_EQ(farm.AnalyticsId(), "coll_farm");
    // Adding the reward to itself gives 2 + 2 = 4. The sum comes back as the base type, and the
    // cast checks that it is still a card reward.
    auto sum = std::dynamic_pointer_cast<CollectionItemReward>(farm.GetAddition(&farm));
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->Count, 4);
    EXPECT_EQ(sum->AnalyticsId(), "coll_activator") << "the sum carries no collection type";
    EXPECT_EQ(CollectionReward(3, 8).AnalyticsId(), "collection #8 3");
    EXPECT_EQ(CollectionReward(3, 8).ToString(), "CollectionReward id 8 count 3");
    // A collection and a card can't be added together even though both are rewards.
    EXPECT_THROW(CollectionReward(1, 1).GetAddition(&farm), runtime::InvalidOperationException);
}

/// Sprites by name, as the content's atlases would give them.
class NamedSprites final : public engine::ISceneAssetResolver {
public:
    std::shared_ptr<const void> ResolveSprite(std::string_view name) override {
        // Looking up a new name inserts an empty entry, which is then filled. Asking again for the
        // same name returns the same sprite.
        auto& sprite = _sprites[std::string(name)];
        if (!sprite) {
            sprite = std::make_shared<engine::Sprite>();
            sprite->name = std::string(name);
        }
        return sprite;
    }
    std::shared_ptr<const engine::SceneFile> ResolveTemplate(std::string_view) override { return nullptr; }

private:
    std::map<std::string, std::shared_ptr<engine::Sprite>> _sprites;
};

// A slot's two backgrounds come from its scene file; too few cards shows the disabled one.
TEST_F(CollectionsTest, ASlotTakesItsBackgroundsFromItsSceneFile) {
    // The world gets the test's registry because the scene file names its components by their
    // registered type names.
    engine::World world(registry.operator->());
    NamedSprites sprites;
    engine::SceneLoader loader(world, &sprites);
    // The slot refers to "Slot/Background", a child that appears later in the same text, so the
    // loader has to connect references after the objects exist. Both sprite names go through the
    // resolver above.
    auto roots = loader.Load("slot.json", R"({"objects": [
      {"name": "Slot", "rect": {},
       "components": [{"type": "Game.Collections.CollectionItemSlotView",
                       "_background": {"ref": "Slot/Background", "component": "Ui.Image"},
                       "_normalBackground": {"sprite": "ui/slot_normal"},
                       "_disabledBackground": {"sprite": "ui/slot_disabled"}}],
       "children": [{"name": "Background", "rect": {}, "components": [{"type": "Ui.Image"}]}]}]})");
    auto& slot = *roots.at(0)->GetComponent<CollectionItemSlotView>();
    // Gives an empty name when no sprite is set, so a missing background shows up as a failed
    // comparison and not as a null access.
    const auto name = [&] {
        return slot._background->GetSprite() ? slot._background->GetSprite()->name : "";
    };
    // Starts with the disabled state and then goes back, so both sprites must have been assigned
    // and the normal one must return.
    slot.SetIsEnough(false);
    EXPECT_EQ(name(), "ui/slot_disabled");
    slot.SetIsEnough(true);
    EXPECT_EQ(name(), "ui/slot_normal");
}

} // namespace
} // namespace game
