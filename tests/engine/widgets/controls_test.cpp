/*
 * Exercises buttons, toggles, scrolling, layout groups and animated views through the same route a
 * running screen uses. Most tests queue pointer input on a UiScene and call Frame, which lets the
 * event system deliver it to the controls; results are then read from the component or from values
 * gathered by subscribed callbacks. Input and animation therefore need frames to pass before a
 * check. Two layout tests use a bare World instead and force the rebuild themselves.
 */
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/layout_rebuilder.hpp"
#include "engine/widgets/rect_mask_2d.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/toggle.hpp"
#include "ui_test_scene.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::Recorder;
using testing::UiScene;
using Log = std::vector<std::string>;

// A tap needs two frames: the press arrives in the first, the release and click in the second. The
// Recorder sits on the same object as the button, so it shows which events were delivered even
// when the button ignores them.
TEST(ButtonTest, NonInteractableButtonStillGetsPointerDownButNoClick) {
    UiScene s;
    Log log;
    auto& o = s.Box("Button", {200, 200}, {200, 100});
    auto& button = o.AddComponent<Button>();
    o.AddComponent<Recorder>(log, "B");
    int clicks = 0;
    std::vector<bool> changes;
    auto c1 = button.onClick.Subscribe([&] { ++clicks; });
    auto c2 = button.InteractableChanged.Subscribe([&](bool v) { changes.push_back(v); });
    s.Frame();

    s.input.Tap(0, {200, 200});
    s.Frame();
    s.Frame();
    EXPECT_EQ(clicks, 1);

    // Five steps of 0.1 s let half a second pass, so the next tap is logged as click1 and not as a
    // second click.
    for (int i = 0; i < 5; ++i) // past the double-click window
        s.Frame(0.1f);
    button.SetInteractable(false);
    // Repeating the same value must not notify again, hence a single entry in changes.
    button.SetInteractable(false);
    EXPECT_EQ(changes, std::vector<bool>{false});
    log.clear();
    s.input.Tap(0, {200, 200});
    s.Frame();
    EXPECT_TRUE(button.IsPressed()); // the button itself saw the press
    s.Frame();
    EXPECT_EQ(log, (Log{"B:enter", "B:down", "B:up", "B:click1", "B:exit"}));
    EXPECT_EQ(clicks, 1);
    // A press from code obeys the interactable flag just as a pointer click does.
    button.Press();
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    button.Press();
    EXPECT_EQ(clicks, 2);
}

// The panel fills the canvas, so the button's position under it matches screen pixels. The button
// covers x 100 to 300 and y 150 to 250, exactly over the sibling called Below, which shows where a
// ray goes once the panel's group lets it through.
TEST(ButtonTest, CanvasGroupsAndMasksDecideWhatAPointerReaches) {
    UiScene s;
    auto& panel = s.world.CreateUIObject("Panel", &s.canvas->GetTransform());
    panel.GetRectTransform()->FillParent();
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& below = s.Box("Below", {200, 200}, {200, 100});
    below.GetTransform().SetAsFirstSibling(); // under the panel's button
    auto& o = s.Box("Button", {200, 200}, {200, 100}, &panel.GetTransform());
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    auto c = button.onClick.Subscribe([&] { ++clicks; });
    // Taps and then waits out the double-click window, so that successive taps in this test stay
    // independent.
    auto tap = [&](Vector2 at) {
        s.input.Tap(0, at);
        s.Frame();
        s.Frame();
        for (int i = 0; i < 5; ++i) // past the double-click window
            s.Frame(0.1f);
    };
    s.Frame();

    group.interactable = false; // still hit, but the control does not react
    tap({200, 200});
    EXPECT_EQ(clicks, 0);
    // The first entry is the topmost hit.
    EXPECT_EQ(s.events->RaycastAll({.position = {200, 200}})[0].object.Get(), &o);

    group.interactable = true;
    group.blocksRaycasts = false; // rays pass through to what lies below
    EXPECT_EQ(s.events->RaycastAll({.position = {200, 200}})[0].object.Get(), &below);
    tap({200, 200});
    EXPECT_EQ(clicks, 0);

    group.blocksRaycasts = true;
    auto& mask = panel.AddComponent<RectMask2D>();
    // Shrinking the panel keeps its bottom-left corner at the screen origin, so the button under
    // it does not move.
    panel.GetRectTransform()->SetAnchors({0, 0}, {0, 0});
    panel.GetRectTransform()->SetSizeDelta({200, 400}); // covers x 0..200: the button's right half is clipped
    panel.GetRectTransform()->SetAnchoredPosition({100, 200});
    // x = 250 is inside the button but outside the mask, while 150 is inside both.
    tap({250, 200});
    EXPECT_EQ(clicks, 0);
    tap({150, 200});
    EXPECT_EQ(clicks, 1);
    (void)mask;
}

TEST(ToggleTest, ClickFlipsAndShowsTheCheckMark) {
    UiScene s;
    auto& o = s.Box("Toggle", {200, 200}, {100, 100});
    auto& mark = s.world.CreateUIObject("Mark", &o.GetTransform());
    auto& toggle = o.AddComponent<Toggle>();
    toggle.graphic = &mark;
    // Sets a known starting state before the subscription, so values holds nothing but the change
    // made by the tap.
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> values;
    auto c = toggle.onValueChanged.Subscribe([&](bool v) { values.push_back(v); });
    s.Frame();
    s.input.Tap(0, {200, 200});
    s.Frame();
    s.Frame();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_EQ(values, std::vector<bool>{true});
}

// Shared setup for the scroll tests. The content is 1000 high in a viewport of 200, which leaves
// 800 of travel: an anchored y of 0 shows the top and 800 shows the bottom. Both pointers refer to
// objects owned by the world inside s, so they are valid as long as the fixture lives.
struct ScrollFixture {
    UiScene s;
    ScrollRect* scroll;
    RectTransform* content;

    ScrollFixture() {
        // A 200x200 viewport at screen 100..300 with a 200x1000 content, top edges aligned.
        auto& view = s.Box("Scroll", {200, 200}, {200, 200});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        auto& c = s.world.CreateUIObject("Content", &view.GetTransform());
        content = c.GetRectTransform();
        // Anchored across the full width of the viewport's top edge, so a size delta of 0 in x
        // gives the content the viewport's width, 200.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        s.Frame();
    }
};

TEST(ScrollRectTest, NormalizedPositionMovesTheContent) {
    ScrollFixture f;
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1); // top shown
    // Normalized positions run from 1 at the top to 0 at the bottom, so y is (1 - n) * 800: 0
    // gives 800 and 0.5 gives 400.
    f.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 800);
    f.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 400);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST(ScrollRectTest, FlingKeepsMovingAndSlowsDownThenElasticEdgeSpringsBack) {
    ScrollFixture f;
    f.s.input.PointerDown(0, {200, 150});
    f.s.Frame();
    for (int i = 1; i <= 5; ++i) {
        // Moves 20 pixels per frame, 100 in all, which at 60 frames per second is about 1200
        // pixels per second.
        f.s.input.PointerMove(0, {200, 150.0f + 20 * i});
        f.s.Frame();
    }
    f.s.input.PointerUp(0, {200, 250});
    f.s.Frame();
    const float released = f.content->AnchoredPosition().y;
    // A lower bound, not an exact distance: the content has to follow more than 80 of the 100
    // pixels dragged.
    EXPECT_GT(released, 80);
    const float v0 = f.scroll->Velocity().y;
    EXPECT_GT(v0, 100);
    f.s.Frame();
    f.s.Frame();
    EXPECT_GT(f.content->AnchoredPosition().y, released);
    EXPECT_LT(f.scroll->Velocity().y, v0);
    for (int i = 0; i < 600; ++i)
        f.s.Frame();
    // Exact zero is expected after ten seconds of frames, so the slowdown has to end in a full
    // stop and not just approach one.
    EXPECT_EQ(f.scroll->Velocity().y, 0);

    // Clears leftover motion, so that the return to the top comes from the elastic edge alone.
    f.scroll->StopMovement();
    f.content->SetAnchoredPosition({0, -100}); // pulled past the top
    for (int i = 0; i < 120; ++i)
        f.s.Frame();
    EXPECT_NEAR(f.content->AnchoredPosition().y, 0, 0.5f);
}

TEST(ScrollRectTest, ScrollToChildCentresItWithinTheContent) {
    ScrollFixture f;
    auto& item = f.s.world.CreateUIObject("Item", f.content);
    auto* r = item.GetRectTransform();
    r->SetAnchors({0.5f, 1}, {0.5f, 1});
    r->SetSizeDelta({100, 100});
    r->SetAnchoredPosition({0, -500});
    f.scroll->ScrollToChild(*r);
    // The item's centre is 500 below the content's top and half the viewport is 100, so 500 - 100
    // = 400.
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 400);
    // Centring would now need 980 - 100 = 880, more than the 800 of travel.
    r->SetAnchoredPosition({0, -980});
    f.scroll->ScrollToChild(*r);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 800); // clamped to the bottom edge
}

TEST(LayoutTest, VerticalGroupStacksChildrenInSiblingOrder) {
    World world;
    auto& root = world.CreateUIObject("List");
    root.GetRectTransform()->SetSizeDelta({300, 400});
    auto& group = root.AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 0};
    group.spacing = 5;
    // The 400-high list has room to spare; with expansion off, the rows keep their preferred
    // heights of 50, 60 and 70.
    group.childForceExpandHeight = false;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        auto& row = world.CreateUIObject("Row" + std::to_string(i), &root.GetTransform());
        auto& e = row.AddComponent<LayoutElement>();
        e.preferredHeight = 50.0f + 10 * i;
        rows.push_back(row.GetRectTransform());
    }
    // The rows vector keeps creation order, so from here on its indices differ from the sibling
    // order.
    rows[1]->SetAsFirstSibling();
    // No frames run in this test, so the rebuild is requested directly.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root.GetRectTransform());
    // Order Row1, Row0, Row2; y measured down from the top edge.
    auto top = [](RectTransform* r) { return -(r->AnchoredPosition().y + r->Size().y * (1 - r->Pivot().y)); };
    EXPECT_FLOAT_EQ(top(rows[1]), 20);
    EXPECT_FLOAT_EQ(rows[1]->Size().y, 60);
    // Top padding 20, Row1's height 60 and a gap of 5 give 85; adding Row0's height 50 and another
    // gap gives 140 for Row2.
    EXPECT_FLOAT_EQ(top(rows[0]), 85);
    EXPECT_FLOAT_EQ(top(rows[2]), 140);
    EXPECT_FLOAT_EQ(rows[0]->Size().x, 280);
    // Top padding, three heights and two gaps of 5.
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 20 + 50 + 60 + 70 + 10);
}

TEST(LayoutTest, HorizontalGroupSharesFlexibleSpaceAndRebuildsWhenChildrenChange) {
    UiScene s;
    auto& bar = s.world.CreateUIObject("Bar", &s.canvas->GetTransform());
    bar.GetRectTransform()->SetSizeDelta({400, 100});
    auto& group = bar.AddComponent<HorizontalLayoutGroup>();
    // Without forced expansion, spare width goes to children with a flexible width. The preferred
    // widths use 200 of 400, and B takes the remaining 200 on top of its own 100.
    group.childForceExpandWidth = false;
    auto& a = s.world.CreateUIObject("A", &bar.GetTransform());
    a.AddComponent<LayoutElement>().preferredWidth = 100;
    auto& b = s.world.CreateUIObject("B", &bar.GetTransform());
    auto& eb = b.AddComponent<LayoutElement>();
    eb.preferredWidth = 100;
    eb.flexibleWidth = 1;
    s.Frame(); // rebuilt automatically before drawing
    EXPECT_FLOAT_EQ(a.GetRectTransform()->Size().x, 100);
    EXPECT_FLOAT_EQ(b.GetRectTransform()->Size().x, 300);
    // An inactive child gives up its space, so B grows to the full 400 and its centre moves to
    // 200. The layout notices the change by itself on the next frame.
    a.SetActive(false);
    s.Frame();
    EXPECT_FLOAT_EQ(b.GetRectTransform()->Size().x, 400);
    EXPECT_FLOAT_EQ(b.GetRectTransform()->AnchoredPosition().x, 200);
}

TEST(LayoutTest, GridFillsRowsFromTheTopLeft) {
    World world;
    auto& root = world.CreateUIObject("Grid");
    root.GetRectTransform()->SetSizeDelta({250, 300});
    auto& grid = root.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(
            world.CreateUIObject("C" + std::to_string(i), &root.GetTransform()).GetRectTransform());
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root.GetRectTransform());
    // Two cells and a gap need 210 of the 250 width, and a third would need 320, so C2 wraps. C1's
    // centre is at 100 + 10 + 50 = 160; C2's is at 50 + 10 + 25 = 85 below the top.
    EXPECT_EQ(cells[1]->AnchoredPosition(), Vector2(160, -25));
    EXPECT_EQ(cells[2]->AnchoredPosition(), Vector2(50, -85));
    EXPECT_EQ(cells[2]->Size(), Vector2(100, 50));
}

TEST(AnimatedViewTest, RunsOnUnscaledTimeUnderAnInactiveParentAndEndsExactly) {
    UiScene s;
    auto& parent = s.world.CreateUIObject("Parent", &s.canvas->GetTransform());
    auto& o = s.world.CreateUIObject("Popup", &parent.GetTransform());
    auto& view = o.AddComponent<AnimatedView>();
    view.showAnimation = view.hideAnimation = ViewAnimationKind::ScalePop;
    // Hides without animating, and before the subscription, so progress starts out empty.
    view.Hide(true);
    std::vector<float> progress;
    auto c = view.ProgressChanged.Subscribe([&](float p) { progress.push_back(p); });
    // Scaled time stands still from here on, so the animation can advance on unscaled time alone.
    s.world.GetTime().timeScale = 0;
    s.Frame();
    EXPECT_FALSE(view.IsVisible());

    view.Show();
    EXPECT_TRUE(view.IsVisible());
    EXPECT_EQ(view.State(), ViewState::Showing);
    // Deactivating the parent in mid-animation must not stall the view.
    parent.SetActive(false);
    // Capped at 20 steps, one second in total, so a stuck animation fails the state check instead
    // of looping forever.
    for (int i = 0; i < 20 && view.State() == ViewState::Showing; ++i)
        s.Frame(0.05f);
    EXPECT_EQ(view.State(), ViewState::Shown);
    // At least three reports prove that the view moved in steps and did not jump to the end.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_LT(progress.front(), 1.0f);
    // Compared exactly: the last step has to land on 1, and on a scale of 1, without rounding
    // residue.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(o.GetTransform().LocalScale(), Vector3(1, 1, 1));

    progress.clear();
    view.Hide();
    EXPECT_FALSE(view.IsVisible()); // hiding does not count as visible
    for (int i = 0; i < 20 && view.State() == ViewState::Hiding; ++i)
        s.Frame(0.05f);
    EXPECT_EQ(progress.back(), 0.0f);
    view.Show(true);
    EXPECT_EQ(view.State(), ViewState::Shown);
    // Showing without animation still reports the final progress to subscribers.
    EXPECT_EQ(progress.back(), 1.0f);
}

} // namespace
} // namespace engine
