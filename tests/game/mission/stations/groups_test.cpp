// Station groups and actions: a station's action entities, group lookup, the reset cycle of a finished
// group and its actions, the time-out that disarms a group's actions, requests for presets that no
// processor serves, and the container's bindings.
#include "game/mission/stations/register_station_types.hpp"
#include "runtime/di/container.hpp"
#include "stations_fixture.hpp"

namespace mission_test {
namespace {

using namespace game;

// Lookup by id returns null when nothing matches, while lookup by an entity without a station
// throws, so callers must treat the two differently.
TEST_F(StationsTest, GroupsAreFoundByIdAndByStationAndAStationlessEntityIsAnError) {
    ecs::Entity& oven = Station("oven_1", "Ovens", {Production(*Item("rose"))});
    ecs::Entity& tray = Station("tray_1", "Trays", {Tray()});
    EXPECT_EQ(groups.GetGroup(DbEntityId("Ovens")), &GroupOf("Ovens"));
    EXPECT_EQ(groups.GetGroup(tray), &GroupOf("Trays"));
    EXPECT_EQ(groups.GetGroup(oven), &GroupOf("Ovens"));
    EXPECT_EQ(groups.GetGroup(DbEntityId("ovens")), nullptr); // ordinal comparison

    ecs::Entity& stray = Mission().CreateEntity();
    try {
        groups.GetGroup(stray);
        // Without this, a lookup that returned normally would pass the test unnoticed.
        FAIL() << "expected an error";
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Entity " + std::to_string(stray.creationIndex()) +
                                             " does not have a CStation component attached!");
    }
}

// Follows two groups set to Complete through one frame: the oven's group returns to Idle with its
// actions armed, while the counter's group is left as it is.
TEST_F(StationsTest, ACompleteGroupIsResetAndItsActionsRearmedButACounterWaitsForItsCustomer) {
    auto rose = Item("rose");
    ecs::Entity& oven = Station("oven_1", "Ovens", {Production(*rose), Production(*rose)});
    ecs::Entity& counter = Station("counter_1", "Counter1", {Customer()});
    Step(); // the start's reset requests are served
    for (std::size_t i : {0u, 1u})
        EXPECT_TRUE(Action(oven, i).Has<CActionEnabled>());
    EXPECT_FALSE(Action(counter).Has<CActionEnabled>()); // customers are armed when they arrive
    // One call for each of the oven's two actions. The customer's action adds none, as it is
    // created without a reset request.
    EXPECT_EQ(production->reset.size(), 2u);

    // Disarmed by hand so that finding it armed after the step proves the reset ran.
    Action(oven).Remove<CActionEnabled>();
    GroupOf("Ovens").Set<CState>(State::Complete);
    GroupOf("Counter1").Set<CState>(State::Complete);
    // One step is enough because the group cycle runs before the reset system: the request is
    // raised and served in the same frame, which is why CResetAction is already gone below.
    Step();
    EXPECT_EQ(GroupOf("Ovens").Get<CState>(State::None), State::Idle);
    EXPECT_TRUE(Action(oven).Has<CActionEnabled>());
    EXPECT_FALSE(Action(oven).Has<CResetAction>());
    // The count goes from 2 to 4: both actions are reset, including the second, which had stayed
    // armed.
    EXPECT_EQ(production->reset.size(), 4u);
    EXPECT_EQ(GroupOf("Counter1").Get<CState>(State::None), State::Complete);
    EXPECT_FALSE(Action(counter).Has<CResetAction>());
}

// Repeats one time-out for each of four activities. A timer that runs out during an activity
// leaves the actions armed until the activity ends, and then both are disarmed in the next frame.
TEST_F(StationsTest, ATimedOutGroupIsDisarmedOnceItsActivityEndsAndAResetRestartsItsTimer) {
    ecs::Entity& pot = Station("pot_1", "Pots", {Tray(), Tray()}, 1.f);
    ecs::Entity& other = Station("tray_2", "Trays", {Tray()});
    ecs::Entity& group = GroupOf("Pots");
    Step();
    ASSERT_TRUE(group.Has<CTimeoutTimer>());

    using Mark = std::function<void(ecs::Entity&, bool)>;
    // Each entry pairs a trace name with a function that switches the activity on or off. Payment
    // is a component with a value, so it is set and removed; the others are plain flags.
    const std::vector<std::pair<const char*, Mark>> activities = {
        {"paying", [](ecs::Entity& g,
                      bool on) { on ? g.Set<CCollectingPayment>(nullptr) : g.Remove<CCollectingPayment>(); }},
        {"watering", [](ecs::Entity& g, bool on) { g.SetFlag<CWateringPlants>(on); }},
        {"scrapping", [](ecs::Entity& g, bool on) { g.SetFlag<CScrappingPlants>(on); }},
        {"growing", [](ecs::Entity& g, bool on) { g.SetFlag<CGrowingPlants>(on); }},
    };
    for (const auto& [name, mark] : activities) {
        SCOPED_TRACE(name);
        groups.ResetGroup(group); // a running timer is kept, not restarted
        // The first pass still has the timer from the start, which one step of 0.1 took from 1 to
        // 0.9. Later passes begin with the timer run out, so the reset makes a full one. Comparing
        // the name pointers works because both come from the same vector entry.
        EXPECT_FLOAT_EQ(group.Get<CTimeoutTimer>()->Current, name == activities[0].first ? 0.9f : 1.f);
        // A reset keeps an existing timer, so it has to be removed before the reset can make a new
        // one.
        group.Remove<CTimeoutTimer>();
        groups.ResetGroup(group); // a fresh timer of the model's length
        ASSERT_TRUE(group.Has<CTimeoutTimer>());
        EXPECT_FLOAT_EQ(group.Get<CTimeoutTimer>()->Max, 1.f);
        // The previous pass left both actions disarmed. This asks for their reset and the
        // following step serves it, which also takes the timer down to about 0.9.
        groups.ResetActions(group);
        Step();
        mark(group, true);
        // Eleven steps of 0.1 make 1.1 seconds, more than the 0.9 or so left, so the timer ends
        // while the activity is still on.
        for (int i = 0; i < 11; ++i)
            Step(); // the timer runs out during the activity
        EXPECT_FALSE(group.Has<CTimeoutTimer>());
        EXPECT_TRUE(Action(pot, 0).Has<CActionEnabled>());
        mark(group, false);
        Step();
        EXPECT_FALSE(Action(pot, 0).Has<CActionEnabled>());
        EXPECT_FALSE(Action(pot, 1).Has<CActionEnabled>());
        EXPECT_TRUE(Action(other).Has<CActionEnabled>()); // other groups keep theirs
        // A further frame shows that nothing arms the actions again by itself; only a reset does.
        Step();
        EXPECT_FALSE(Action(pot, 0).Has<CActionEnabled>()); // until they are reset
    }
}

// The fixture's table has processors for trays, trash cans and production but none for customers.
// The customer's requests must survive the frame, and the oven's must still be served beside them.
TEST_F(StationsTest, APresetWithoutAProcessorIsLoggedOnResetAndItsRequestsKept) {
    ecs::Entity& counter = Station("counter_1", "Counter1", {Customer()});
    ecs::Entity& oven = Station("oven_1", "Ovens", {Production(*Item("rose"))});
    ecs::Entity& order = Action(counter);
    // Added by hand, because a customer's action does not get a reset request when it is created.
    order.Add<CResetAction>();
    order.Add<CResolveAction>();
    Action(oven).Add<CResolveAction>();
    Step();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "Trying to reset an unknown action CustomerActionRuntimeModel"));
    EXPECT_TRUE(order.Has<CResetAction>());
    EXPECT_FALSE(order.Has<CActionEnabled>());
    EXPECT_TRUE(order.Has<CResolveAction>());
    // Only the oven's action reaches a processor, so the request that cannot be served does not
    // hold up the others.
    EXPECT_EQ(production->resolved, (std::vector<ecs::Entity*>{&Action(oven)}));
    EXPECT_FALSE(Action(oven).Has<CResolveAction>());
}

} // namespace
} // namespace mission_test

namespace mission_test {
namespace {

using namespace game;

// Implements the whole interface, so its class alone is what gets it rejected.
struct UnknownPreset final : IActionRuntimeModel {
    int Priority() const override { return 7; }
    bool DestroyItems() const override { return false; }
    bool IsEngaging() const override { return false; }
    bool IsEmpty() const override { return true; }
};

TEST_F(StationsTest, EachPresetMakesOneActionOfItsKindAndAnUnknownPresetIsRejected) {
    auto rose = Item("rose");
    auto can = Item("watering_can");
    ecs::Entity& station =
        Station("mixed_1", "Mixed",
                {Customer(), Production(*rose),
                 std::make_shared<ScrapPlantsActionRuntimeModel>(3, false, true, 1.f, 2.f), Trashcan(),
                 Tray(), std::make_shared<WateringPlantsActionRuntimeModel>(4, can.get(), false, true, 1.f)});
    // The order must match the preset list above, since the index selects both the action and its
    // check.
    const std::vector<std::function<bool(ecs::Entity&)>> kinds = {
        [](ecs::Entity& a) { return a.Has<CCustomerAction>(); },
        [](ecs::Entity& a) { return a.Has<CProductionAction>(); },
        [](ecs::Entity& a) { return a.Has<CScrapAction>(); },
        [](ecs::Entity& a) { return a.Has<CTrashAction>(); },
        [](ecs::Entity& a) { return a.Has<CTrayAction>(); },
        [](ecs::Entity& a) { return a.Has<CWateringAction>(); },
    };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(i);
        ecs::Entity& action = Action(station, i);
        EXPECT_TRUE(kinds[i](action));
        EXPECT_EQ(action.Get<CActionStationRef>()->GetValue(), &station);
        EXPECT_EQ(action.Get<CActionGroupRef>()->GetValue(), &GroupOf("Mixed"));
        EXPECT_EQ(action.Get<CActionPriority>()->Value, action.Get<CAction>()->Value->Priority());
        // No step has run, so the requests made at creation are still there to be seen. Index 0 is
        // the customer.
        EXPECT_EQ(action.Has<CResetAction>(), i != 0); // a customer's action waits for its customer
    }

    // Built without the fixture's Station helper, which would create the actions itself and throw
    // outside the expectation below.
    models.push_back(MissionTest::Station("odd_1", "Mixed", {std::make_shared<UnknownPreset>()}));
    ecs::Entity& odd = factory.CreateStation(*models.back());
    EXPECT_THROW(StationActions::Create(Mission(), odd, GroupOf("Mixed")),
                 runtime::ArgumentOutOfRangeException);
    // Still the six from the first station: the rejected preset leaves no action entity behind.
    EXPECT_EQ(Mission().AllOf<CAction>().count(), 6);
}

} // namespace
} // namespace mission_test

namespace mission_test {
namespace {

using namespace game;

// Resolves the systems from the container instead of using the fixture's own. Step is never
// called, so any arming seen here comes from the resolved reset system.
TEST_F(StationsTest, TheContainersControllersRunTheCycleWithTheBoundProcessors) {
    runtime::di::Container c;
    c.Bind<MissionContext>().FromInstance(Mission());
    c.Bind<IMissionData>().FromInstance(missionData);
    InstallStationBindings(c);
    // Bound after the table: it is built on first use.
    c.Bind<FakeActionProcessor<ItemProductionActionRuntimeModel>, IActionProcessor>().FromInstance(
        production);

    ecs::Entity& oven = Station("oven_1", "Ovens", {Production(*Item("rose"))});
    ecs::Entity& tray1 = Station("tray_1", "Trays", {Tray()});
    auto reset = c.Resolve<ResetActionSystem>();
    reset->Initialize(); // the requests made before the systems start
    EXPECT_TRUE(Action(oven).Has<CActionEnabled>());
    EXPECT_TRUE(Action(tray1).Has<CActionEnabled>());
    // The fake bound above served the oven, while the tray was armed without reaching it.
    EXPECT_EQ(production->reset, (std::vector<ecs::Entity*>{&Action(oven)}));

    auto& controller = *c.Resolve<IStationGroupController>();
    EXPECT_EQ(controller.GetGroup(oven), &GroupOf("Ovens"));
    // Find takes either an action entity or a preset, and returns null for a kind without a
    // processor, as for the customer below.
    auto& table = c.Resolve<ActionProcessors>()->Table();
    EXPECT_NE(dynamic_cast<TrayActionProcessor*>(table.Find(Action(tray1))), nullptr);
    EXPECT_NE(dynamic_cast<TrashcanActionProcessor*>(table.Find(*Trashcan())), nullptr);
    EXPECT_EQ(table.Find(*Customer()), nullptr);
    // These three are only checked to be resolvable with the bindings given; none of them is run
    // here.
    EXPECT_NE(c.Resolve<GroupStateSystem>(), nullptr);
    EXPECT_NE(c.Resolve<GroupTimeoutSystem>(), nullptr);
    EXPECT_NE(c.Resolve<ResolveActionSystem>(), nullptr);
}

} // namespace
} // namespace mission_test
