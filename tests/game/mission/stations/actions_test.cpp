// The tray and the trash can, and the order lookup the trash can uses to keep a needed item.
#include "game/mission/api/quest_model.hpp"
#include "game/mission/stations/order_priority_calculator.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "stations_fixture.hpp"

namespace mission_test {
namespace {

using namespace game;

// Process returns false and leaves the group Idle when the player holds nothing. With two items
// held, only the first changes holder, and the group moves from Idle to Ready.
TEST_F(StationsTest, ATrayTakesTheFirstHeldItemByReplacingItsHolderAndWaitsToBeCollected) {
    ecs::Entity& player = Player();
    ecs::Entity& trayStation = Station("tray_1", "Trays", {Tray()});
    ecs::Entity& action = Action(trayStation);
    EXPECT_FALSE(tray->Process(action)); // empty hands
    EXPECT_EQ(GroupOf("Trays").Get<CState>(State::None), State::Idle);

    auto rose = Item("rose");
    auto tulip = Item("tulip");
    ecs::Entity& first = Hold(player, *rose);
    ecs::Entity& second = Hold(player, *tulip);
    // Kept only to compare addresses later. Had the tray changed the station inside the existing
    // component, the pointer would stay equal and observers could no longer read the old holder.
    const CStationRef* before = first.Get<CStationRef>();
    ecs::Entity* seenBefore = nullptr;
    // Must be subscribed before Process, since the handler sees the replaced component only while
    // the update is raised. It ignores the component index and casts straight to CStationRef, so
    // it relies on the holder being what changes.
    auto connection = Mission().AllOf<CItem, CStationRef>().OnEntityUpdated.Subscribe(
        [&](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr& previous, const ecs::ComponentPtr&) {
            seenBefore = static_cast<const CStationRef*>(previous.get())->GetValue();
        });
    EXPECT_TRUE(tray->Process(action));
    EXPECT_EQ(first.Get<CStationRef>()->GetValue(), &trayStation);
    EXPECT_NE(first.Get<CStationRef>(), before); // a new instance: observers read the old holder
    EXPECT_EQ(seenBefore, &player);
    EXPECT_EQ(HeldItems::Of(Mission(), player), (std::vector<ecs::Entity*>{&second}));
    EXPECT_EQ(GroupOf("Trays").Get<CState>(State::None), State::Ready);
}

// Runs each case as one tap and checks which held item gets marked. A lone item goes even if
// ordered; with more, one of the first two goes and an ordered one among them stays.
TEST_F(StationsTest, TheTrashCanKeepsTheHeldItemAnOpenOrderNeeds) {
    auto rose = Item("rose");
    auto tulip = Item("tulip");
    auto lily = Item("lily");
    auto bouquet = Item("bouquet");
    // Makes the tulip a step towards the bouquet, so an order for a bouquet also protects a held
    // tulip, as the fifth case expects.
    bouquet->SetProductionHierarchy({DbEntityId("tulip")});
    Station("vase_1", "Vases", {Production(*bouquet, {tulip.get()})});
    ecs::Entity& can = Station("trash_1", "Trash", {Trashcan()});
    ecs::Entity& player = Player();

    struct Case {
        const char* name;
        std::vector<const ItemRuntimeModel*> held;
        ItemList ordered;
        std::size_t thrown; // index into held
    };
    // In the sixth case neither rose nor lily is ordered, yet the lily at index 1 goes, whereas
    // with nothing ordered index 0 goes. The last case shows that a direct order protects the lily
    // though no station here produces one.
    const std::vector<Case> cases = {
        {"one item goes whatever is ordered", {rose.get()}, {rose.get()}, 0},
        {"nothing ordered: the first goes", {rose.get(), tulip.get()}, {}, 0},
        {"the first is ordered", {rose.get(), tulip.get()}, {rose.get()}, 1},
        {"the second is ordered", {rose.get(), tulip.get()}, {tulip.get()}, 0},
        {"the second is a step of an ordered chain", {rose.get(), tulip.get()}, {bouquet.get()}, 0},
        {"an item past the second is not weighed", {rose.get(), lily.get(), tulip.get()}, {tulip.get()}, 1},
        {"an ordered item no station makes", {lily.get(), rose.get()}, {lily.get()}, 1},
    };
    int counter = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new counter id for each case, because every order here comes with a station and a
        // group of its own.
        ecs::Entity& order = Order(("counter_" + std::to_string(counter++)).c_str(), c.ordered);
        std::vector<ecs::Entity*> held;
        for (const ItemRuntimeModel* model : c.held)
            held.push_back(&Hold(player, *model));
        // The count runs on across the cases, so each tap is measured against the value just
        // before it.
        const int discarded = Mission().GetInt<CDiscardedItemsCount>();

        EXPECT_TRUE(trash->Process(Action(can)));
        // Checks all held items, not just the expected one, so a tap that marked two of them would
        // fail.
        for (std::size_t i = 0; i < held.size(); ++i)
            EXPECT_EQ(held[i]->Has<CRemoveItem>(), i == c.thrown) << i;
        EXPECT_EQ(Mission().GetInt<CDiscardedItemsCount>(), discarded + 1);

        // Process only marks the item with CRemoveItem, and no system runs here to remove it.
        // Items left over would still be held in the next case and shift its indexes.
        for (ecs::Entity* item : held)
            item->Destroy();
        // Closes the order, as CActionEnabled is what makes it open. Otherwise a rose ordered in
        // one case would still be protected in the next.
        order.Remove<CActionEnabled>();
    }
    EXPECT_FALSE(trash->Process(Action(can))); // empty hands
    // Seven cases give a count of seven, so the tap with empty hands added nothing.
    EXPECT_EQ(Mission().GetInt<CDiscardedItemsCount>(), static_cast<int>(cases.size()));
}

// Both passes install a quest of the ItemsDiscarded view type; only the second gives it a trigger.
// The view type alone must therefore not cause queued taps to be dropped.
TEST_F(StationsTest, WithADiscardGoalQueuedRepeatTapsOnTheTrashCanAreDropped) {
    auto rose = Item("rose");
    ecs::Entity& can = Station("trash_1", "Trash", {Trashcan()});
    ecs::Entity& tray1 = Station("tray_1", "Trays", {Tray()});
    ecs::Entity& player = Player();
    const auto queue = [&]() -> ICommandBuffer& { return *player.Get<CCommandBuffer>()->Value; };

    for (bool withGoal : {false, true}) {
        SCOPED_TRACE(withGoal);
        // The same mission data is initialised once per pass, so the previous quest is shut down
        // first.
        missionData.Shutdown();
        std::shared_ptr<IQuestTrigger> trigger;
        if (withGoal)
            trigger = std::make_shared<TargetValueQuestTrigger>(std::make_shared<ItemsDiscardedTrigger>(),
                                                                3.0, false, DbEntityId(), std::nullopt);
        auto goal =
            std::make_shared<QuestModel>(DbEntityId("m1"), DbEntityId("q1"), "Quest/Discard", trigger,
                                         nullptr, "Quest/Discard/Title", QuestViewType::ItemsDiscarded);
        ASSERT_TRUE(
            missionData
                .InitializeAsync(std::make_shared<MissionRuntimeModel>(
                    std::vector<std::shared_ptr<StationRuntimeModel>>{},
                    std::vector<std::shared_ptr<ItemRuntimeModel>>{rose},
                    std::vector<std::shared_ptr<GroupRuntimeModel>>{},
                    std::vector<std::shared_ptr<IQuest>>{goal}, std::make_shared<MissionConfigModel>(),
                    std::make_shared<MissionItemsRandomModel>(), nullptr,
                    std::make_shared<MissionHardOrdersRuntimeModel>()))
                .IsCompletedSuccessfully());

        ecs::Entity& item = Hold(player, *rose);
        // The pass without a trigger ends with two commands queued, which would spoil the count of
        // one below.
        queue().Clear();
        queue().Add(std::make_shared<InteractionCommand>(&tray1));
        EXPECT_TRUE(trash->Process(Action(can))); // no repeat queued: the queue stays
        EXPECT_EQ(queue().Count(), 1u);
        item.Destroy();

        ecs::Entity& next = Hold(player, *rose);
        // The queue now holds the tray tap and a repeat on the can. With the goal the count falls
        // from 2 to 0, so the tray tap goes too; without it both stay.
        queue().Add(std::make_shared<InteractionCommand>(&can));
        EXPECT_TRUE(trash->Process(Action(can)));
        EXPECT_EQ(queue().Count(), withGoal ? 0u : 2u);
        next.Destroy();
    }
}

TEST_F(StationsTest, TheOrderLookupPrefersADirectNeedThenTheNearestChainStep) {
    auto soil = Item("soil");
    auto seed = Item("seed");
    auto sprout = Item("sprout");
    auto plant = Item("plant");
    // Listed from the nearest step to the rawest: sprout is one step from the plant, seed two and
    // soil three.
    plant->SetProductionHierarchy({DbEntityId("sprout"), DbEntityId("seed"), DbEntityId("soil")});
    auto wreath = Item("wreath");
    wreath->SetProductionHierarchy({DbEntityId("seed")});
    ecs::Entity& bench = Station("bench_1", "Benches", {Production(*plant, {sprout.get()}, true)});
    // Set by hand because no reset runs in this test, and the fixture's production processor would
    // only record one.
    Action(bench).Set<CMissingItems>({sprout.get()}); // as its reset leaves it
    ecs::Entity& far = Order("counter_1", {plant.get()});
    ecs::Entity& near = Order("counter_2", {wreath.get(), sprout.get()});

    ClueSystemPriorityCalculator calculator(Mission());
    // One entry per missing item, not per order: the plant, the wreath and the sprout.
    ASSERT_EQ(calculator.Orders().size(), 3u);
    EXPECT_TRUE(calculator.Orders()[0].IsEngaging);
    EXPECT_FALSE(calculator.Orders()[1].IsEngaging); // no station makes a wreath

    // The seed comes first in the list and is one step from the wreath, but the sprout wins
    // because a counter misses it directly.
    auto direct = calculator.TryGetOrder({seed.get(), sprout.get()});
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->Customer, &near);
    EXPECT_EQ(direct->OriginalItem, sprout.get());

    auto chain = calculator.TryGetOrder({seed.get()}); // one step from the wreath, two from the plant
    ASSERT_TRUE(chain);
    EXPECT_EQ(chain->Customer, nullptr);
    EXPECT_EQ(chain->OriginalItem, seed.get());
    EXPECT_EQ(chain->MissingFromHierarchy, DbEntityId("wreath"));

    // The result names the next item up the chain, the seed, and not the plant that was ordered.
    auto deep = calculator.TryGetOrder({soil.get()});
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->MissingFromHierarchy, DbEntityId("seed"));
    EXPECT_FALSE(calculator.TryGetOrder({Item("rose").get()}));

    // Without held items to start from, the result names the soil itself, the last entry of the
    // plant's hierarchy; the lookup from held soil above named the seed.
    auto first = calculator.TryGetMostSignificantOrder(); // the engaging plant, from its raw item
    ASSERT_TRUE(first);
    EXPECT_EQ(first->MissingFromHierarchy, DbEntityId("soil"));
    (void)far;
}

} // namespace
} // namespace mission_test
