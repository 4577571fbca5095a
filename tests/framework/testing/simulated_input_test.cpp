/*
 * Drives a small UI scene with a fake cursor and fake fingers and checks what the widgets on it
 * receive. A cursor or finger routine is started on its component and then advanced frame by
 * frame; it changes the state in the TestInput, which the input module turns into pointer events
 * for the buttons. The tests watch both ends of this path: button states and touches on the input
 * side, recorded clicks, click counts and log lines on the widget side. Each test runs one frame
 * after building its scene and before starting a routine, so that the event system has picked its
 * module.
 */
#include "engine/register_types.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "framework/testing/fake_canvas_input_tester.hpp"
#include "framework/testing/iam_a_button.hpp"
#include "framework/testing/register_testing_types.hpp"
#include "framework/testing/routine_chain.hpp"
#include "input_scene.hpp"
#include "runtime/log.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

using testing::InputScene;
using ButtonState = TestInput::ButtonState;

/// Records the click count of every click it gets.
class ClickCounter final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    explicit ClickCounter(std::vector<int>& counts)
        : _counts(&counts) {}
    void OnPointerClick(engine::PointerEventData& e) override { _counts->push_back(e.clickCount); }

private:
    // Borrowed, not owned: the vector has to outlive the last click that can arrive.
    std::vector<int>* _counts;
};

TEST(SimulatedInputTest, TheTestModuleRunsWithoutAnyInputBecauseItIsForced) {
    InputScene s;
    s.Frame();
    // The current module is known only after a frame has run; no button or touch was simulated in
    // it.
    EXPECT_EQ(s.events->CurrentInputModule(), s.module);
    EXPECT_TRUE(s.module->AllowActivationOnMobileDevice());
    EXPECT_EQ(s.module->CurrentInputMode(), TestInputModule::InputMode::Mouse);
    EXPECT_EQ(s.cursor->Input(), &s.Input());
}

TEST(SimulatedInputTest, ASceneMadeByNameGetsTheTestInputWhenTheModuleIsAdded) {
    // Declared before the world, which keeps a pointer to it, so it is destroyed after the world.
    runtime::ScopedTypeRegistry registry;
    runtime::RegisterTypes(*registry);
    engine::RegisterTypes(*registry);
    RegisterTestingTypes(*registry);
    engine::World world(&*registry);
    auto& system = world.CreateObject("EventSystem");
    system.AddComponent(*registry->FindByName("Ui.EventSystem"));
    system.AddComponent(*registry->FindByName("Framework.Testing.TestInputModule"));
    auto* module = system.GetComponent<TestInputModule>();
    ASSERT_NE(module, nullptr);
    // Nothing here adds a TestInput; adding the module brought it onto the same object.
    EXPECT_EQ(module->GetTestInput(), system.GetComponent<TestInput>());
    EXPECT_EQ(module->Input(), module->GetTestInput());
}

TEST(SimulatedInputTest, ClickJumpsThenHoldsButtonZeroDownPressedAndUpOneStepEach) {
    InputScene s;
    s.AddButton("B", {400, 300});
    s.Frame();
    s.Run(*s.cursor, s.cursor->Click({400, 300}, 0, 0.06f));
    // No frame has run since the routine was started, so the jump belongs to its first step.
    EXPECT_EQ(s.cursor->GetTransform().Position(), (engine::Vector3{400, 300, 0}));

    std::vector<ButtonState> states;
    std::vector<bool> held;
    for (int frame = 0; frame < 8; ++frame) {
        s.Frame();
        states.push_back(s.Input().State(0));
        held.push_back(s.Input().GetMouseButton(0));
    }
    using enum ButtonState;
    // Sampled after each frame. Down lasts one frame; Pressed lasts until 0.06 s have passed,
    // which takes four frames of 1/60 s (three are 0.05 s, four about 0.067 s); Up lasts one
    // frame, and then the button falls back to Unknown.
    EXPECT_EQ(states, (std::vector{Down, Pressed, Pressed, Pressed, Pressed, Up, Unknown, Unknown}));
    // A button counts as held in Down and Pressed, but no longer in the Up frame.
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, true, true, false, false, false}));
    EXPECT_EQ(s.Input().MousePosition(), (engine::Vector2{400, 300}));
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"B"}));
}

TEST(SimulatedInputTest, TwoQuickClicksOnOneButtonCountTwoAndTheMarkerLogsEach) {
    InputScene s;
    auto& button = s.AddButton("Play", {400, 300});
    std::vector<int> counts;
    button.Owner().AddComponent<ClickCounter>(counts);
    button.Owner().AddComponent<IamAButton>();
    s.Frame();
    runtime::LogCapture log;
    std::vector<RoutineChain::Factory> twice;
    // The chain takes factories instead of finished routines, so it makes each click itself.
    for (int i = 0; i < 2; ++i)
        twice.push_back([&s] { return s.cursor->Click({400, 300}, 0, 0); });
    s.Run(*s.cursor, std::make_unique<RoutineChain>(std::move(twice)));
    for (int frame = 0; frame < 12; ++frame)
        s.Frame();
    // The second click follows soon enough on the same object to continue the count instead of
    // starting again at 1.
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    int lines = 0;
    for (const auto& record : log.Records())
        lines += record.level == runtime::LogLevel::Info && record.text == "Play clicked";
    EXPECT_EQ(lines, 2);
}

TEST(SimulatedInputTest, ClickToObjectBringsTheCursorToFrontAndGlidesToTheCentre) {
    InputScene s;
    auto& button = s.AddButton("B", {600, 400}); // placed after the cursor: drawn above it
    s.Frame();
    // Makes sure the cursor is not in front already; otherwise the same check after the start
    // would prove nothing.
    ASSERT_NE(s.cursor->GetTransform().GetSiblingIndex(), s.canvas->GetTransform().ChildCount() - 1);
    s.Run(*s.cursor, s.cursor->ClickToObject(button.Owner(), nullptr, 0.1f, 0));
    EXPECT_EQ(s.cursor->GetTransform().GetSiblingIndex(), s.canvas->GetTransform().ChildCount() - 1);
    // A glide of 0.1 s takes about six frames, so after two the cursor is still on its way. The 15
    // frames further down leave time for the rest and the click.
    s.Frame();
    s.Frame();
    const engine::Vector3 midway = s.cursor->GetTransform().Position();
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midway.x, 600);
    for (int frame = 0; frame < 15; ++frame)
        s.Frame();
    EXPECT_EQ(s.cursor->GetTransform().Position(), (engine::Vector3{600, 400, 0}));
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"B"}));
}

TEST(SimulatedInputTest, TapsUseNewFingerIdsAndLeaveNoTouchOrFingerBehind) {
    InputScene s;
    s.AddButton("B", {400, 300});
    s.Frame();
    std::vector<int> fingerIds;
    std::vector<RoutineChain::Factory> taps;
    for (int i = 0; i < 2; ++i)
        taps.push_back([&s] { return s.fingers->Tap({400, 300}, 0); });
    s.Run(*s.fingers, std::make_unique<RoutineChain>(std::move(taps)));
    for (int frame = 0; frame < 10; ++frame) {
        if (s.Input().TouchCount() > 0) {
            const engine::Touch t = s.Input().GetTouch(0);
            // The same touch can be seen in several frames, so an id is noted only when it differs
            // from the last one.
            if (fingerIds.empty() || fingerIds.back() != t.fingerId)
                fingerIds.push_back(t.fingerId);
            EXPECT_EQ(t.rawPosition, (engine::Vector2{-1, -1}));
            EXPECT_EQ(t.position, (engine::Vector2{400, 300}));
        }
        s.Frame();
    }
    EXPECT_EQ(fingerIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(s.Input().TouchCount(), 0);
    EXPECT_EQ(s.world.Find("Canvas/Fingers/FakeFinger"), nullptr);
    // No touch has this index. The answer is a default touch rather than an error, and its finger
    // id 0 differs from the ids 1 and 2 of the taps.
    const engine::Touch never = s.Input().GetTouch(5);
    EXPECT_EQ(never.fingerId, 0);
    EXPECT_EQ(never.position, (engine::Vector2{}));
    EXPECT_EQ(never.tapCount, 0);
}

TEST(SimulatedInputTest, TheCanvasTesterClicksAndTapsEveryButtonInOrder) {
    InputScene s;
    auto& a = s.AddButton("A", {300, 300});
    auto& b = s.AddButton("B", {700, 300});
    auto& tester = s.world.CreateObject("Tester").AddComponent<FakeCanvasInputTester>();
    // The tester finds nothing by itself here: cursor, fingers and buttons are set before the
    // first run.
    tester.fakeCursor = s.cursor;
    tester.fakeFingers = s.fingers;
    tester.moveTime = 0.05f;
    tester.buttons = {&a, &b};
    s.Frame();
    tester.ClickOnAllButtons();
    // The clicks have to be through before the taps start, or the order of names below could mix.
    for (int frame = 0; frame < 20; ++frame)
        s.Frame();
    tester.TapOnAllButtons();
    for (int frame = 0; frame < 10; ++frame)
        s.Frame();
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"A", "B", "A", "B"}));
}

} // namespace
} // namespace framework
