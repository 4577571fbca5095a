// The mission context's entities as the factory makes them, the counters and queues they carry, and
// the signals with their single handlers.
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_counters.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/mission_ecs_factory.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "mission_fixture.hpp"

namespace mission_test {
namespace {

using namespace game;

// The command needs no content: the queues are checked only by count and by pointer identity.
struct Command final : ICommand {};

class MissionEntitiesTest : public MissionTest {
protected:
    // Base class members are built first, so the contexts and the configuration data are ready
    // when the factory takes them. The fixture's player row sets the action queue size to 4.
    MissionEcsFactory factory{Mission(), data};
};

TEST_F(MissionEntitiesTest, ThePlayerHasABoundedQueueAndAnUnboundedOne) {
    ecs::Entity& player = factory.CreatePlayer("Florist");
    EXPECT_EQ(player.Get<CPlayer>()->Value, "Florist");
    // State::None is the fallback argument and differs from the expected Idle, so a missing
    // component could not pass this check.
    EXPECT_EQ(player.Get<CState>(State::None), State::Idle);
    EXPECT_EQ(&Mission().GetPlayer<CPlayer>(), &player);

    auto& queue = *player.Get<CCommandBuffer>()->Value;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(queue.Add(std::make_shared<Command>()));
    EXPECT_FALSE(queue.Add(std::make_shared<Command>())); // the configured four: the fifth is dropped
    EXPECT_EQ(queue.Count(), 4u);
    // Peek leaves the command in the queue: Dequeue then returns the same pointer, and only that
    // call brings the count from 4 to 3.
    auto first = queue.Peek();
    EXPECT_EQ(queue.Dequeue(), first);
    EXPECT_EQ(queue.Count(), 3u);

    auto& second = *player.Get<CInteractionCommandBuffer>()->Value;
    // Ten is well over the four that fill the other queue, so this one does not share its limit.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(second.Add(std::make_shared<Command>()));
    // Reading an empty queue gives null and does not throw, so callers have to check the result.
    QueueCommandBuffer empty;
    EXPECT_EQ(empty.Dequeue(), nullptr);
    EXPECT_EQ(empty.Peek(), nullptr);
}

TEST_F(MissionEntitiesTest, StationsGroupsItemsAndInputEvents) {
    // The customer is the second preset on purpose; a check of the first preset alone would miss
    // it.
    auto counterModel = Station("counter_1", "Counter1", {Tray(), Customer()});
    auto trayModel = Station("tray_1", "Trays", {Tray()});
    auto pot = Station("pot_1", "Pots",
                       {std::make_shared<WateringPlantsActionRuntimeModel>(0, nullptr, false, true, 2.f)});
    ecs::Entity& counter = factory.CreateStation(*counterModel);
    ecs::Entity& tray = factory.CreateStation(*trayModel);
    ecs::Entity& potStation = factory.CreateStation(*pot);
    EXPECT_TRUE(counter.Has<CCustomer>()); // one customer preset among others makes a counter
    EXPECT_FALSE(tray.Has<CCustomer>());
    EXPECT_EQ(counter.Get<CStation>()->Value, counterModel.get());

    GroupRuntimeModel timed(DbEntityId("Counter1"), 30.f, std::nullopt, std::nullopt);
    // This group has no timeout but does have another time of 4, which must not be mistaken for
    // one: no timeout timer may appear.
    GroupRuntimeModel untimed(DbEntityId("Trays"), std::nullopt, 4.f, std::nullopt);
    // A group takes its tags from the stations it is given: one counter is enough to tag it
    // CCustomer, though the tray beside it has none. The tray may also be listed in two groups.
    ecs::Entity& counters = factory.CreateStationGroup(timed, {&counter, &tray});
    ecs::Entity& trays = factory.CreateStationGroup(untimed, {&tray});
    ecs::Entity& pots = factory.CreateStationGroup(untimed, {&potStation});
    EXPECT_TRUE(counters.Has<CCustomer>());
    EXPECT_FALSE(counters.Has<CFlowerPot>());
    EXPECT_TRUE(pots.Has<CFlowerPot>());
    EXPECT_EQ(counters.Get<CState>(State::None), State::Idle);
    ASSERT_TRUE(counters.Has<CTimeoutTimer>());
    EXPECT_TRUE(counters.Has<CTimeoutGroup>());
    // The timer starts full, with 30 left of 30, and is set to be removed when it completes.
    const auto& timer = *counters.Get<CTimeoutTimer>();
    EXPECT_EQ(timer.Current, 30.f);
    EXPECT_EQ(timer.Max, 30.f);
    EXPECT_FALSE(timer.Source.has_value());
    EXPECT_TRUE(timer.RemoveOnComplete);
    EXPECT_FALSE(trays.Has<CTimeoutGroup>()); // no timeout: neither the tag nor a timer
    EXPECT_FALSE(trays.Has<CTimeoutTimer>());
    EXPECT_TRUE(trays.Get<CCommandBuffer>()->Value->IsEmpty());

    EXPECT_EQ(counters.Get<CStationGroup>()->Stations(), (std::vector<ecs::Entity*>{&counter, &tray}));
    // Destroying a station entity must also take it out of the group's list, or the list would
    // keep a pointer to a dead entity.
    tray.Destroy();
    EXPECT_EQ(counters.Get<CStationGroup>()->Stations(), (std::vector<ecs::Entity*>{&counter}));

    auto rose = Item("rose");
    ecs::Entity& item = factory.CreateItemEntity(*rose, counter);
    EXPECT_EQ(item.Get<CItem>()->Value, rose.get());
    EXPECT_EQ(item.Get<CStationRef>()->GetValue(), &counter);

    ecs::Entity& tap = factory.CreateTapEvent({12, 34}, &counter);
    EXPECT_EQ(tap.Get<CInputScreenPos>()->Value, (engine::Vector2{12, 34}));
    EXPECT_EQ(tap.Get<CInteractionTapInput>()->GetValue(), &counter);
    ecs::Entity& swipe = factory.CreateSwipeEvent({5, 6}, &counter);
    EXPECT_FALSE(swipe.Has<CInputScreenPos>()); // a swipe carries no position
    EXPECT_EQ(swipe.Get<CInteractionSwipeInput>()->GetValue(), &counter);
    // A tap that hit nothing still makes an event entity, but one without a target component.
    EXPECT_FALSE(factory.CreateTapEvent({1, 1}, nullptr).Has<CInteractionTapInput>());
}

TEST_F(MissionEntitiesTest, CountersReadAsZeroUntilSetAndTheCategoryCountsStartEmptyEachMission) {
    MissionCounters counters(Mission());
    // The context reads a missing count as 0, while MissionCounters reports it as no value, so
    // "not counted yet" stays distinct from a real zero.
    EXPECT_EQ(Mission().GetInt<CServedCustomers>(), 0);
    EXPECT_EQ(counters.Value(MissionCounter::ServedCustomers), std::nullopt);
    EXPECT_EQ(counters.Value(MissionCounter::CustomersLimit), std::nullopt); // no limit goal: no limit
    // Change adds to the current count, here 0 + 2, while Set on the next line writes the value
    // outright.
    Mission().Change<CServedCustomers>(2);
    Mission().Set<CMissionSoftCurrency>(7.5);
    EXPECT_EQ(counters.Value(MissionCounter::ServedCustomers), 2.0);
    EXPECT_EQ(counters.Value(MissionCounter::MissionSoftCurrency), 7.5);

    EXPECT_EQ(counters.TimeLimit(), std::nullopt);
    // The time limit is not a plain counter: it is read from the entity that carries both the flag
    // and a timeout timer, here with 60 left of 90.
    ecs::Entity& limit = Mission().CreateEntity();
    limit.SetFlag<CMissionTimeLimit>(true);
    CTimerEntityExtensions::Add<CTimeoutTimer>(limit, 60.f, 90.f, std::nullopt, false);
    ASSERT_TRUE(counters.TimeLimit().has_value());
    EXPECT_EQ(counters.TimeLimit()->remaining, 60);
    EXPECT_EQ(counters.TimeLimit()->full, 90);

    const DbEntityId gifts("Gifts");
    // The change is committed before the count is read. A category that was never served has no
    // value, not 0.
    Mission().Add<CServedCategoryDict>(true).Change(gifts, 3);
    Mission().CommitChanges<CServedCategoryDict>();
    EXPECT_EQ(counters.ServedCategory(gifts), 3);
    EXPECT_EQ(counters.ServedCategory(DbEntityId("Beverages")), std::nullopt);

    // The next mission: every entity goes, and the pooled dictionary comes back empty.
    Mission().RemoveAll();
    // The component is added again before the lookup, so the missing Gifts count comes from an
    // empty dictionary and not from an absent one.
    EXPECT_TRUE(Mission().Add<CServedCategoryDict>(true).Value().empty());
    EXPECT_EQ(counters.ServedCategory(gifts), std::nullopt);
}

TEST_F(MissionEntitiesTest, TheFacingReadsAsText) {
    ecs::Entity& player = factory.CreatePlayer("Florist");
    // The first flag picks Down (true) or Up (false), the second Right (true) or Left (false). The
    // text puts each direction on its own line.
    CMovementEntityExtensions::Set(player, true, false);
    EXPECT_EQ(player.Get<CMovementDirection>()->Value.ToString(), "Down\nLeft");
    CMovementEntityExtensions::Set(player, false, true);
    EXPECT_EQ(player.Get<CMovementDirection>()->Value.ToString(), "Up\nRight");
}

TEST_F(MissionEntitiesTest, EachSignalRunsItsOneHandlerOncePerRaise) {
    runtime::di::SignalBus bus;
    DeclareMissionSignals(bus);
    MissionSignalHandlers handlers(bus);
    // Every raise appends its group, so two raises of the same signal must leave two equal
    // entries; a set or a flag would hide a lost or doubled call.
    std::vector<ecs::Entity*> paid;
    handlers.Bind<OrderPaidSignal>([&](const OrderPaidSignal& s) { paid.push_back(s.Group); });
    int ready = 0;
    handlers.Bind<StationReadySignal>([&](const StationReadySignal&) { ++ready; });

    ecs::Entity& counter = Mission().CreateEntity();
    bus.Fire(OrderPaidSignal{&counter});
    bus.Fire(OrderPaidSignal{&counter});
    EXPECT_EQ(paid, (std::vector<ecs::Entity*>{&counter, &counter}));
    EXPECT_EQ(ready, 0);
    bus.Fire(ItemExpiredSignal{&counter}); // declared, unhandled: nothing runs

    try {
        // The second Bind must throw and leave the first handler in place: the next raise brings
        // the list from 2 entries to 3.
        handlers.Bind<OrderPaidSignal>([](const OrderPaidSignal&) {});
        ADD_FAILURE() << "a second handler was bound";
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "OrderPaidSignal has a handler already");
    }
    bus.Fire(OrderPaidSignal{&counter});
    EXPECT_EQ(paid.size(), 3u);

    // Clear drops the handlers but not the declarations. Firing afterwards is still allowed and
    // runs nothing, and declaring the signals a second time still throws.
    handlers.Clear();
    bus.Fire(OrderPaidSignal{&counter});
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_THROW(DeclareMissionSignals(bus), runtime::InvalidOperationException); // declared once
}

} // namespace
} // namespace mission_test
