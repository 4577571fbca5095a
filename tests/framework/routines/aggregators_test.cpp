/*
 * Drives the routine aggregators, the comparison helper and the slider through their public calls
 * and checks the recorded effects. The process tests share a fixture in which a fake clock feeds a
 * RoutineManager and the aggregator starts its routines there, so nothing advances until the test
 * raises a frame. The subscribe tests need no clock: a control raises its event, the handler
 * writes to a local list, and the list's order is the assertion. Handlers and routines hold
 * references or pointers to test locals, so those locals must outlive the last frame or event that
 * reaches them.
 */
#include "engine/register_types.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "fake_time_provider.hpp"
#include "framework/managers/register_manager_types.hpp"
#include "framework/routines/comparison_helper.hpp"
#include "framework/routines/process_aggregator.hpp"
#include "framework/routines/register_routine_types.hpp"
#include "framework/routines/subscribe_aggregator.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace framework {
namespace {

// Has no end of its own, so it completes only when something stops it. The counter shows how many
// frames reached it, and it is a plain pointer that must stay valid while the routine is listed.
engine::Routine Forever(int* steps) {
    while (true) {
        ++*steps;
        co_yield nullptr;
    }
}

// Members are destroyed in reverse order: the aggregator goes before the manager it points to, and
// the manager before the clock it is attached to. The registry comes first so that the registered
// types outlive everything else.
class ProcessAggregatorTest : public ::testing::Test {
protected:
    ProcessAggregatorTest() {
        engine::RegisterTypes(*registry);
        RegisterManagerTypes(*registry);
        RegisterRoutineTypes(*registry);
        routines.SetTimeProvider(&clock);
    }

    runtime::ScopedTypeRegistry registry;
    testing::FakeTimeProvider clock;
    RoutineManager routines;
    std::shared_ptr<ProcessAggregator> aggregator = std::make_shared<ProcessAggregator>(&routines);
};

// The count is the number of frames let pass, not the frame of the call: with 2, frames 1 and 2 do
// nothing and frame 3 fires. With 0 the very next frame fires. Completion also removes the
// processor from the aggregator's count.
TEST_F(ProcessAggregatorTest, FireOnNextFrameRunsAfterTheGivenFramesAndIsThenForgotten) {
    int fired = 0;
    auto processor = aggregator->FireOnNextFrame([&] { ++fired; }, 2);
    EXPECT_EQ(aggregator->Count(), 1u);
    clock.Frame(2);
    EXPECT_EQ(fired, 0);
    clock.Frame();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(processor->IsCompleted());
    EXPECT_EQ(aggregator->Count(), 0u);

    aggregator->FireOnNextFrame([&] { ++fired; }, 0);
    clock.Frame();
    EXPECT_EQ(fired, 2);
}

TEST_F(ProcessAggregatorTest, UninitStopsOnlyWhatStillRuns) {
    int steps = 0;
    auto done = aggregator->FireOnNextFrame([] {}, 0);
    auto running = aggregator->RegisterRoutine(Forever(&steps));
    running->SetDebugId("forever");
    // Each line is the type name, two spaces and the debug id, so a processor without an id leaves
    // its line ending in two spaces. Lines follow the order of registration.
    EXPECT_EQ(aggregator->GetDebugInfo(), "Framework.Routines.EnumeratorRoutineProcessor  \n"
                                          "Framework.Routines.EnumeratorRoutineProcessor  forever\n");
    int completions = 0;
    auto c = done->OnComplete().Subscribe([&](IRoutineProcessor&) { ++completions; });
    // This single frame completes the delayed action and gives the endless routine its first step,
    // which is why the step counter must still read 1 after the frame raised at the end.
    clock.Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(aggregator->Count(), 1u); // the finished one left by itself
    aggregator->Uninit();
    EXPECT_TRUE(running->IsCompleted());
    EXPECT_EQ(aggregator->Count(), 0u);
    EXPECT_EQ(aggregator->GetDebugInfo(), "");
    clock.Frame();
    EXPECT_EQ(steps, 1);
}

TEST_F(ProcessAggregatorTest, UnregisteringStopsEvenAnUntrackedProcessor) {
    int steps = 0;
    auto other = std::make_shared<ProcessAggregator>(&routines);
    auto foreign = other->RegisterRoutine(Forever(&steps));
    // The result only tells whether this aggregator tracked the processor. The processor is
    // stopped either way, so false does not mean that nothing happened.
    EXPECT_FALSE(aggregator->UnregisterRoutineProcessor(*foreign));
    EXPECT_TRUE(foreign->IsCompleted());
    EXPECT_EQ(other->Count(), 0u); // its own completion handler forgot it

    auto own = aggregator->RegisterRoutine(Forever(&steps));
    EXPECT_TRUE(aggregator->UnregisterRoutineProcessor(*own));
    EXPECT_TRUE(own->IsCompleted());
}

TEST_F(ProcessAggregatorTest, RoutinesEndWithTheirAggregator) {
    int steps = 0;
    auto processor = aggregator->RegisterRoutine(Forever(&steps));
    clock.Frame();
    // This drops the last owner of the aggregator, which stops its routines. The frame after it
    // adds no step and lets the manager remove the stopped entry, bringing its count to 0.
    aggregator.reset();
    clock.Frame();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(processor->IsCompleted());
    EXPECT_EQ(routines.Count(), 0u);
}

TEST(SubscribeAggregatorTest, ListenersReachHandlersUntilCleared) {
    engine::World world;
    auto& object = world.CreateObject("Controls");
    auto& button = object.AddComponent<engine::Button>();
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetIsOn(true);
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetValueWithoutNotify(0.25f);

    std::vector<std::string> calls;
    SubscribeAggregator aggregator;
    // The final true calls the handler during registration with the control's current value. That
    // gives "on" and "slider 0.250000" before any event; the click listener has no value to report
    // and stays silent.
    aggregator.ListenToggle(toggle, [&](bool on) { calls.push_back(on ? "on" : "off"); }, true);
    aggregator.ListenClick(button, [&] { calls.push_back("click"); });
    auto sliderKey = aggregator.ListenSlider(
        slider, [&](float v) { calls.push_back("slider " + std::to_string(v)); }, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "slider 0.250000"}));

    toggle.SetIsOn(false);
    button.Press();
    slider.SetValue(0.5f);
    slider.SetValue(0.5f); // no change, no call
    // Two calls came from registration and three from the changes: "off", "click" and "slider
    // 0.500000". The repeated 0.5 adds none.
    EXPECT_EQ(calls.size(), 5u);

    aggregator.RemoveSubscription(&slider, sliderKey);
    slider.SetValue(0.75f);
    ASSERT_NE(aggregator.SubscriptionsOf(&slider), nullptr); // the emptied list stays
    EXPECT_TRUE(aggregator.SubscriptionsOf(&slider)->empty());

    // Unlike removing a single subscription, clearing drops the lists themselves, so the lookup
    // for the toggle gives null afterwards and not an empty list.
    aggregator.ClearSubscriptions();
    toggle.SetIsOn(true);
    button.Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "slider 0.250000", "off", "click", "slider 0.500000"}));
    EXPECT_EQ(aggregator.SubscriptionsOf(&toggle), nullptr);
}

// Here a subscription is a control, an undo action and a key. Only the addresses of the locals
// serve as identities; their values are not read.
TEST(SubscribeAggregatorTest, RemoveSubscriptionRunsEveryMatchLatestFirst) {
    SubscribeAggregator aggregator;
    int control = 0;
    int key = 0;
    int other = 0;
    std::vector<int> order;
    aggregator.AddSubscription(&control, [&] { order.push_back(1); }, &key);
    aggregator.AddSubscription(&control, [&] { order.push_back(2); }, &other);
    aggregator.AddSubscription(&control, [&] { order.push_back(3); }, &key);
    // Actions 1 and 3 share the key and run from the newest back, giving 3, 1. Action 2 has
    // another key and stays listed until the clear runs it.
    aggregator.RemoveSubscription(&control, &key);
    aggregator.RemoveSubscription(&order, &key); // an unknown control: nothing
    EXPECT_EQ(order, (std::vector<int>{3, 1}));
    ASSERT_EQ(aggregator.SubscriptionsOf(&control)->size(), 1u);
    aggregator.ClearSubscriptions();
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
}

TEST(ComparisonHelperTest, EveryComparison) {
    using ComparisonHelper::ComparisonType;
    using ComparisonHelper::MathCompareResult;
    struct Case {
        int value;
        ComparisonType type;
        bool expected;
    };
    const Case cases[] = {
        {2, ComparisonType::Less, true},           {3, ComparisonType::Less, false},
        {3, ComparisonType::LessOrEqual, true},    {4, ComparisonType::LessOrEqual, false},
        {3, ComparisonType::Equal, true},          {2, ComparisonType::Equal, false},
        {2, ComparisonType::NotEqual, true},       {3, ComparisonType::NotEqual, false},
        {3, ComparisonType::GreaterOrEqual, true}, {2, ComparisonType::GreaterOrEqual, false},
        {4, ComparisonType::Greater, true},        {2, ComparisonType::Greater, false},
    };
    // The right-hand side is fixed at 3, so the table's values 2, 3 and 4 stand for below, equal
    // and above. The streamed text identifies the failing row, since all rows share one assertion.
    for (const auto& c : cases)
        EXPECT_EQ(MathCompareResult(c.value, 3, c.type), c.expected)
            << c.value << " " << static_cast<int>(c.type);
    EXPECT_TRUE(MathCompareResult(std::string("a"), std::string("b"), ComparisonType::Less));
    try {
        // The cast makes a value that none of the table's comparisons uses, and it must be refused
        // with an exception that names the parameter. FAIL() catches the case where the call
        // returns normally.
        MathCompareResult(1, 1, static_cast<ComparisonType>(9));
        FAIL();
    } catch (const runtime::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "comparisonType");
    }
}

} // namespace
} // namespace framework

TEST(SliderTest, TheValueStaysWithinItsBoundsAndWholeNumbersRound) {
    engine::World world;
    auto& slider = world.CreateObject("Volume").AddComponent<engine::Slider>();
    slider.minValue = 0.f;
    slider.maxValue = 10.f;
    std::vector<float> changes;
    auto connection = slider.onValueChanged.Subscribe([&](float v) { changes.push_back(v); });
    // With bounds 0 and 10, 12 is stored as 10 and -3 as 0. Once whole numbers are on, 4.4 becomes
    // 4, and the normalized value is (4 - 0) / (10 - 0) = 0.4. Listeners receive the adjusted
    // value, not the requested one.
    slider.SetValue(12.f);
    slider.SetValue(-3.f);
    slider.wholeNumbers = true;
    slider.SetValue(4.4f);
    EXPECT_EQ(changes, (std::vector<float>{10.f, 0.f, 4.f}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.4f);
}
