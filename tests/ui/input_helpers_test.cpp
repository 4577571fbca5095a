/*
 * Checks how the input helpers answer questions about touches and about what lies under a pointer.
 * Both tests queue raw pointer events on the scene's input, run a frame so that they are taken in,
 * and then compare the helpers' answers with a table. The first follows one finger through a whole
 * touch, the second puts a touch and the mouse over a marked button, a plain one and empty floor.
 */
#include "screen_fixture.hpp"
#include "ui/input/ui_click_filter.hpp"
#include "ui/input/ui_input_extensions.hpp"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

namespace UI = UiInputExtensions;
using UI::PointerOverUIResult;

// One finger through its phases, frame by frame: what each question answers in that frame.
TEST(UiInputExtensions, TouchQuestionsFollowTheFingerFrameByFrame) {
    ScreenScene s;
    struct Step {
        const char* what;
        void (*act)(engine::Input&);
        bool click, pressed, began;
    };
    // The steps share one scene and depend on their order. A finger held still counts as neither
    // pressed nor began, a move counts as pressed again, and the click comes in the frame of the
    // release, even after a move of 60 units.
    const Step steps[] = {
        {"nothing", [](engine::Input&) {}, false, false, false},
        {"down", [](engine::Input& in) { in.PointerDown(1, {100, 100}); }, false, true, true},
        {"held still", [](engine::Input&) {}, false, false, false},
        {"moved", [](engine::Input& in) { in.PointerMove(1, {160, 100}); }, false, true, false},
        {"up", [](engine::Input& in) { in.PointerUp(1, {160, 100}); }, true, false, false},
        {"gone", [](engine::Input&) {}, false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(s.input);
        s.Frame();
        EXPECT_EQ(UI::IsAnyClickPresent(s.input), step.click);
        EXPECT_EQ(UI::IsUserAnytherePressed(s.input), step.pressed);
        EXPECT_EQ(UI::IsMouseDownOrTouchBegan(s.input), step.began);
    }
}

// Two hit areas, one marked with the click filter: a touch that begins over each, and over nothing.
TEST(UiInputExtensions, PointerOverTheInterfaceTellsFilteredObjectsApart) {
    ScreenScene s;
    // The filter component is what sets this button apart: with filtering on, the plain one
    // reports OnFilteredUI instead of OnUI.
    s.AddButton("Marked", s.canvas->GetTransform(), {200, 200}).Owner().AddComponent<UIClickFilter>();
    s.AddButton("Plain", s.canvas->GetTransform(), {600, 200});
    s.Frame();
    struct Case {
        const char* what;
        engine::Vector2 at;
        PointerOverUIResult filtered, unfiltered;
    };
    const Case cases[] = {
        {"marked", {200, 200}, PointerOverUIResult::OnUI, PointerOverUIResult::OnUI},
        {"plain", {600, 200}, PointerOverUIResult::OnFilteredUI, PointerOverUIResult::OnUI},
        {"floor", {1000, 600}, PointerOverUIResult::PassUI, PointerOverUIResult::PassUI},
    };
    engine::EventSystem& events = *s.world.Find("EventSystem")->GetComponent<engine::EventSystem>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mouse goes to the same spot as the finger, so both pointers agree on what lies
        // beneath.
        s.input.PointerDown(1, c.at);
        s.input.MouseMove(c.at);
        s.Frame();
        EXPECT_EQ(UI::IsPointerOverUIObject(events, true), c.filtered);
        EXPECT_EQ(UI::IsPointerOverUIObject(events, false), c.unfiltered);
        EXPECT_EQ(UI::IsPointerOverUISceneObject(events, false, 1), c.unfiltered);
        EXPECT_EQ(UI::IsPointerOverUIObject(events, false, 7), c.unfiltered == PointerOverUIResult::OnUI
                                                                   ? PointerOverUIResult::OnUI
                                                                   : PointerOverUIResult::PassUI)
            << "any pointer is asked first, whatever the finger";
        // The mouse must leave as well, since resting over a button would still count as over the
        // interface. {1000, 600} is the empty spot of the floor case.
        s.input.PointerUp(1, c.at);
        s.input.MouseMove({1000, 600});
        s.Frames(2);
        EXPECT_EQ(UI::IsPointerOverUIObject(events, false), PointerOverUIResult::PassUI) << "lifted";
    }
}

} // namespace
} // namespace ui::testing
