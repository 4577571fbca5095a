/*
 * Plays whole interactions on the PlayTest fixture and checks what ends up in whose hands. Most
 * tests place stations, arm them with Start, tap, and let frames pass until the player is free;
 * then they read the held items, the group's state and the success or failure markers. Where the
 * exact frame or a direct call matters, commands go to the player's queue or the dispatcher
 * without a tap. Items and states are often set by hand, so that a test begins in the middle of a
 * production cycle.
 */
#include "../stations/stations_fixture.hpp"
#include "interaction_fixture.hpp"

#include <gtest/gtest.h>

namespace mission_test {
namespace {

using namespace game;

TEST_F(PlayTest, ATappedProductionStationMakesItsProductWhichTheNextTapCollects) {
    auto rose = Item("rose");
    ecs::Entity& press = Station("press_1", "Presses", {Recipe(*rose, {}, 2.f)});
    Start();

    Tap(press);
    EXPECT_EQ(StateOf("Presses"), State::Busy);
    EXPECT_TRUE(PlayerFree()); // a recipe that does not keep the player lets it go at once
    // The recipe takes 2 seconds: after the tap and 1.5 more the press is still empty, and another
    // second takes it safely past the end.
    Run(1.5f);
    EXPECT_TRUE(Held(press).empty());
    Run(1.f);
    EXPECT_EQ(Held(press), std::vector<std::string>{"rose"});
    EXPECT_EQ(StateOf("Presses"), State::ReadyNonExclusive);

    // Removed so that the marker found after the second tap can only come from collecting.
    press.Remove<CDisplayInteractionSuccess>();
    Tap(press);
    EXPECT_EQ(Held(*player), std::vector<std::string>{"rose"});
    EXPECT_TRUE(Held(press).empty());
    EXPECT_TRUE(press.Has<CDisplayInteractionSuccess>());
    EXPECT_EQ(StateOf("Presses"), State::Idle); // the cycle is closed and the recipe armed again
    EXPECT_TRUE(Action(press).Has<CActionEnabled>());
    EXPECT_TRUE(PlayerFree());
}

TEST_F(PlayTest, FullHandsCollectNothingAndAnEngagingRecipeWithoutInputsShowsAFailure) {
    auto rose = Item("rose");
    auto fern = Item("fern");
    ecs::Entity& press = Station("press_1", "Presses", {Recipe(*rose, {}, 1.f, /*engaging*/ true)});
    ecs::Entity& shelf = Station("shelf_1", "Shelves", {Recipe(*fern, {}, 1.f)});
    Start();
    // The shelf is given its fern and its Ready state by hand, so there is something to collect
    // without waiting for a production.
    Hold(shelf, *fern);
    GroupOf("Shelves").Set<CState>(State::Ready);
    Hold(*player, *rose);
    Hold(*player, *rose);

    // With both hands full the engaging recipe does not even begin: the press shows the failure
    // and its group stays idle.
    Tap(press);
    EXPECT_TRUE(press.Has<CDisplayInteractionFail>());
    EXPECT_EQ(StateOf("Presses"), State::Idle);
    Tap(shelf);
    EXPECT_EQ(Held(shelf), std::vector<std::string>{"fern"});
    EXPECT_EQ(Held(*player).size(), 2u);
    EXPECT_FALSE(shelf.Has<CDisplayInteractionSuccess>());
    EXPECT_TRUE(PlayerFree());
}

TEST_F(PlayTest, ARecipeServingAnOpenOrderIsTriedFirst) {
    auto petal = Item("petal");
    auto stem = Item("stem");
    auto bouquet = Item("bouquet");
    // Lists the petal among what a bouquet is made from, so an order that lacks a bouquet also
    // speaks for the petal's recipe.
    bouquet->SetProductionHierarchy({DbEntityId("petal")});
    struct Case {
        const char* name;
        std::vector<const ItemRuntimeModel*> missing;
        const char* made;
    };
    // The petal has priority 5 and the stem 1, so without an order the stem wins. A petal in the
    // other two cases can therefore only be due to the order.
    const std::vector<Case> cases{
        {"no order: the configured priority", {}, "stem"},
        {"an order misses the petal", {petal.get()}, "petal"},
        {"an order misses what the petal makes", {bouquet.get()}, "petal"},
    };
    int n = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Fresh names for each case give a fresh, idle group; a name used before would return the
        // group that is already busy.
        const std::string group = "Benches" + std::to_string(n);
        const std::string counter = "Counter" + std::to_string(n);
        const std::string bench = "bench_" + std::to_string(n++);
        ecs::Entity& station = Station(bench.c_str(), group.c_str(),
                                       {Recipe(*petal, {}, 1.f, false, std::nullopt, nullptr, 5),
                                        Recipe(*stem, {}, 1.f, false, std::nullopt, nullptr, 1)});
        ecs::Entity* order = nullptr;
        if (!test.missing.empty()) {
            ecs::Entity& desk = Station((counter + "_1").c_str(), counter.c_str(), {Customer()});
            order = &Action(desk);
            order->Set<CMissingItems>(test.missing);
        }
        // Called for each case, because the actions made since the last call are not armed yet.
        Start();
        Tap(station);
        const auto* production = GroupOf(group.c_str()).Get<CItemInProduction>();
        ASSERT_NE(production, nullptr);
        EXPECT_EQ(production->Item()->Id().ToString(), test.made);
        if (order)
            order->Remove<CMissingItems>(); // closed before the next case
    }
}

TEST_F(PlayTest, APresetWithoutProcessorIsLoggedAndPassed) {
    auto rose = Item("rose");
    ecs::Entity& desk = Station("counter_1", "Counter1", {Customer(), Tray()});
    Start();
    ecs::Entity& order = Action(desk);
    order.Set<CMissingItems>(ItemList{rose.get()});
    // The order is opened by hand, with a missing item and the enabled marker, so that it is a
    // candidate and the search for its processor takes place.
    order.Add<CActionEnabled>();
    Hold(*player, *rose);

    // Before the customer processor is bound the table has none: the order is passed with an error,
    // and the tray behind it takes the rose.
    Tap(desk);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "Failed to process an unknown action CustomerActionRuntimeModel"));
    EXPECT_EQ(Held(desk), std::vector<std::string>{"rose"});
}

TEST_F(PlayTest, AnOrderWhoseCustomerLeftIsNotServed) {
    auto rose = Item("rose");
    auto customers = std::make_shared<FakeActionProcessor<CustomerActionRuntimeModel>>();
    // Bound before the first tap, so that an order let through would be recorded by the fake.
    c.Bind<FakeActionProcessor<CustomerActionRuntimeModel>, IActionProcessor>().FromInstance(customers);
    ecs::Entity& desk = Station("counter_1", "Counter1", {Customer()});
    Start();
    ecs::Entity& order = Action(desk);
    order.Set<CMissingItems>(ItemList{rose.get()});
    Hold(*player, *rose);

    Tap(desk);
    EXPECT_TRUE(customers->processed.empty());
    // The marker is the only difference between the two taps: without it the order is passed over
    // although the player holds the rose it lacks.
    order.Add<CActionEnabled>();
    Tap(desk);
    EXPECT_EQ(customers->processed, std::vector<ecs::Entity*>{&order});
}

TEST_F(PlayTest, CollectingAtACounterCollectsThePaymentAndAnItemsDumpHandsEverythingOver) {
    auto rose = Item("rose");
    ecs::Entity& desk = Station("counter_1", "Counter1", {Customer()});
    ecs::Entity& tray = Station("tray_1", "Trays", {Tray()});
    std::vector<ecs::Entity*> paid;
    handlers.Bind<OrderPaidSignal>([&](const OrderPaidSignal& s) { paid.push_back(s.Group); });

    // Dispatched directly, so the command takes effect within the call and no frame is needed
    // before the checks.
    c.Resolve<ICommandDispatcher>()->Dispatch(RequestItemCommand(&desk, &GroupOf("Counter1"), player),
                                              *player);
    EXPECT_EQ(paid, std::vector<ecs::Entity*>{&GroupOf("Counter1")});
    EXPECT_EQ(StateOf("Counter1"), State::Complete);

    Hold(*player, *rose);
    Hold(*player, *rose);
    c.Resolve<ICommandDispatcher>()->Dispatch(ItemsDumpCommand(&tray), *player);
    EXPECT_EQ(Held(tray).size(), 2u);
    EXPECT_TRUE(Held(*player).empty());
}

TEST_F(PlayTest, FullHandsSwapACarriedInputForTheFinishedProductInOneTapAndItNeverSpoils) {
    auto rose = Item("rose");
    auto fern = Item("fern");
    auto bouquet = Item("bouquet");
    auto wilted = Item("wilted");
    // One second to make, five until it spoils into the wilted item.
    ecs::Entity& bench =
        Station("bench_1", "Benches", {Recipe(*bouquet, {rose.get()}, 1.f, false, 5.f, wilted.get())});
    Start();
    Hold(*player, *rose);
    Tap(bench);
    Run(1.f);
    ASSERT_EQ(Held(bench), std::vector<std::string>{"bouquet"});
    // Filled only now, with the product already out: one rose the recipe can use and one fern it
    // cannot, so room for the bouquet must come from handing in the rose.
    Hold(*player, *rose);
    Hold(*player, *fern);

    // In the frame right after the product appears, before its spoiling has been marked.
    player->Get<CCommandBuffer>()->Value->Add(std::make_shared<InteractionCommand>(&bench));
    Step();
    EXPECT_EQ(Sorted(Held(*player)), (std::vector<std::string>{"bouquet", "fern"}));
    EXPECT_EQ(StateOf("Benches"), State::Busy); // the handed-in rose is already at work

    // Long enough for the 1 second recipe and well short of the 5 seconds until spoiling, so a
    // wilted item here could only stem from the first bouquet.
    Run(1.5f); // the next bouquet is out, with no spoiled one before it
    EXPECT_EQ(Held(bench), std::vector<std::string>{"bouquet"});
    EXPECT_EQ(Spoiled(), 0);
    EXPECT_EQ(Sorted(Held(*player)), (std::vector<std::string>{"bouquet", "fern"}));
}

// A queued command runs frames after it was made. When its station has been destroyed meanwhile and the
// entity object taken by a newcomer, the command must leave the newcomer alone.
TEST_F(PlayTest, CommandsWhoseStationWasDestroyedAndReusedBeforeTheyRanLeaveTheNewcomerAlone) {
    auto fern = Item("fern");
    ecs::Entity& gone = Station("tray_1", "Trays", {Tray()});
    Start();
    Step();
    std::vector<ecs::Entity*> paid;
    handlers.Bind<OrderPaidSignal>([&](const OrderPaidSignal& s) { paid.push_back(s.Group); });
    // Made while the station still exists, so they refer to it and not to what later takes its
    // place.
    const std::vector<std::shared_ptr<ICommand>> made = {
        std::make_shared<RequestItemCommand>(&gone, &GroupOf("Trays"), player),
        std::make_shared<InteractionCommand>(&gone),
    };
    gone.Destroy();
    ecs::Entity& newcomer = Station("shelf_1", "Shelves", {Tray()});
    // The premise of the test: if the object were not reused, the checks below would pass without
    // proving anything.
    ASSERT_EQ(&newcomer, &gone) << "the context hands out the freed entity object again";
    Hold(newcomer, *fern);
    // The shelf is ready with a fern and the player's hands are empty, so a command that mistook
    // the newcomer for its station would visibly take the item.
    GroupOf("Shelves").Set<CState>(State::Ready);

    auto& queue = *player->Get<CCommandBuffer>()->Value;
    for (const auto& command : made)
        queue.Add(command);
    Run(1.f);
    EXPECT_EQ(Held(newcomer), std::vector<std::string>{"fern"});
    EXPECT_TRUE(Held(*player).empty());
    EXPECT_EQ(StateOf("Shelves"), State::Ready);
    EXPECT_FALSE(newcomer.Has<CDisplayInteractionSuccess>());
    EXPECT_TRUE(paid.empty());
    // The outdated commands were taken off the queue; left in it, they would keep the player from
    // ever being free.
    EXPECT_TRUE(queue.IsEmpty());
}

} // namespace
} // namespace mission_test
