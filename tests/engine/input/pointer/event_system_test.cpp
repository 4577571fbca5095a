/*
 * Checks which objects receive pointer events, and in what order, when touches, drags and the
 * wheel pass through the event system. A test builds boxes or world colliders in a UiScene, runs a
 * frame before any input, then feeds s.input and runs a frame for each change. Handlers on the
 * objects append short words to a shared log, and the log is compared with the expected sequence.
 * Raycast order is checked directly on the list of hits.
 */
#include "../../widgets/ui_test_scene.hpp"
#include "engine/input/pointer/collider_2d.hpp"
#include "engine/input/pointer/physics_2d_raycaster.hpp"
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::Recorder;
using testing::UiScene;
using Log = std::vector<std::string>;

/// One finger's script: per frame, what the finger does.
struct Step {
    // Wait sends nothing and ignores the position; it lets dt pass, which is what separates a
    // double click from two single ones.
    enum Kind { Down, Move, Up, Wait } kind;
    Vector2 at;
    float dt = 1.0f / 60;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    Log expected;
};

// Runs one script per case; the case name becomes the test name.
class PointerSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

// A at x 100..300, B at x 400..600, both y 100..300; C is a child of A at its right half.
TEST_P(PointerSequenceTest, DeliversEventsInOrder) {
    UiScene s;
    Log log;
    auto& a = s.Box("A", {200, 200}, {200, 200});
    a.AddComponent<Recorder>(log, "A");
    auto& b = s.Box("B", {500, 200}, {200, 200});
    b.AddComponent<Recorder>(log, "B");
    // A frame before the script, so the boxes are in place when the first press arrives.
    s.Frame();
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Down:
            s.input.PointerDown(0, step.at);
            break;
        case Step::Move:
            s.input.PointerMove(0, step.at);
            break;
        case Step::Up:
            s.input.PointerUp(0, step.at);
            break;
        case Step::Wait:
            break;
        }
        // One frame per step keeps the changes apart, so the log shows them in script order.
        s.Frame(step.dt);
    }
    // One more frame without input, so that late or unwanted events would reach the log before it
    // is compared.
    s.Frame();
    EXPECT_EQ(log, GetParam().expected);
}

// A touch enters an object when it goes down and leaves it when it lifts, so a tap is framed by
// enter and exit. The up event goes to the object that was pressed, even if the finger is
// elsewhere: pressed on A and lifted over B gives A:up, then B:exit, and no click. Coming back to
// A before lifting does click. A second tap one frame later, 10 pixels away, counts as click 2,
// while three waits of 0.1 s start the count again at 1.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerSequenceTest,
    ::testing::Values(
        SequenceCase{"ClickOnSameObject",
                     {{Step::Down, {200, 200}}, {Step::Up, {200, 200}}},
                     {"A:enter", "A:down", "A:up", "A:click1", "A:exit"}},
        SequenceCase{"PressOnAReleaseOnBGivesNoClick",
                     {{Step::Down, {200, 200}}, {Step::Move, {500, 200}}, {Step::Up, {500, 200}}},
                     {"A:enter", "A:down", "A:exit", "B:enter", "A:up", "B:exit"}},
        SequenceCase{"DoubleClickCountsTwo",
                     {{Step::Down, {200, 200}},
                      {Step::Up, {200, 200}},
                      {Step::Down, {210, 200}},
                      {Step::Up, {210, 200}}},
                     {"A:enter", "A:down", "A:up", "A:click1", "A:exit", "A:enter", "A:down", "A:up",
                      "A:click2", "A:exit"}},
        SequenceCase{"SlowSecondClickCountsOne",
                     {{Step::Down, {200, 200}},
                      {Step::Up, {200, 200}},
                      {Step::Wait, {}, 0.1f},
                      {Step::Wait, {}, 0.1f},
                      {Step::Wait, {}, 0.1f},
                      {Step::Down, {200, 200}},
                      {Step::Up, {200, 200}}},
                     {"A:enter", "A:down", "A:up", "A:click1", "A:exit", "A:enter", "A:down", "A:up",
                      "A:click1", "A:exit"}},
        SequenceCase{"MissGivesNothing", {{Step::Down, {800, 600}}, {Step::Up, {800, 600}}}, {}},
        SequenceCase{"ExitAndEnterWhilePressed",
                     {{Step::Down, {200, 200}},
                      {Step::Move, {350, 200}},
                      {Step::Move, {250, 200}},
                      {Step::Up, {250, 200}}},
                     {"A:enter", "A:down", "A:exit", "A:enter", "A:up", "A:click1", "A:exit"}}),
    [](const auto& info) { return std::string(info.param.name); });

/// Records drags and clicks.
class Dragger final : public Behaviour,
                      public IPointerClickHandler,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    explicit Dragger(Log& log)
        : _log(&log) {}
    // Handled so that a click wrongly sent after a drag would show up in the log.
    void OnPointerClick(PointerEventData&) override { _log->push_back("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { _log->push_back("init"); }
    void OnBeginDrag(PointerEventData&) override { _log->push_back("begin"); }
    // Logs the x movement carried by this event, cut to a whole number, which shows whether it is
    // measured from the last event or from the press.
    void OnDrag(PointerEventData& e) override { _log->push_back("drag " + std::to_string(int(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { _log->push_back("end"); }

private:
    // Not owned; the test holds the log.
    Log* _log;
};

class DropTarget final : public Behaviour, public IDropHandler {
public:
    explicit DropTarget(Log& log)
        : _log(&log) {}
    void OnDrop(PointerEventData&) override { _log->push_back("drop"); }

private:
    Log* _log;
};

// The press announces a possible drag with init, and the drag begins once the finger is more than
// 10 pixels from where it went down. At 205 it has moved 5, so nothing comes; at 215 it has moved
// 15, and begin and the first drag arrive in the same frame. The deltas are per frame: 215 - 205 =
// 10, then 500 - 215 = 285. On release the target under the finger gets its drop before the
// dragged object gets its end, and there is no click.
TEST(EventSystemTest, DragBeyondThresholdBeginsDragsEndsAndDoesNotClick) {
    UiScene s;
    s.input.SetDragThreshold(10);
    Log log;
    s.Box("Panel", {200, 200}, {200, 200}).AddComponent<Dragger>(log);
    s.Box("Bin", {500, 200}, {200, 200}).AddComponent<DropTarget>(log);
    s.Frame();
    s.input.PointerDown(0, {200, 200});
    s.Frame();
    s.input.PointerMove(0, {205, 200}); // below the threshold: nothing
    s.Frame();
    s.input.PointerMove(0, {215, 200});
    s.Frame();
    s.input.PointerMove(0, {500, 200});
    s.Frame();
    s.input.PointerUp(0, {500, 200});
    s.Frame();
    EXPECT_EQ(log, (Log{"init", "begin", "drag 10", "drag 285", "drop", "end"}));
}

TEST(EventSystemTest, WheelScrollsTheNearestScrollHandlerWithoutTouches) {
    struct Wheel final : Behaviour, IScrollHandler {
        Vector2 total;
        void OnScroll(PointerEventData& e) override { total += e.scrollDelta; }
    };
    UiScene s;
    auto& panel = s.Box("Panel", {200, 200}, {200, 200});
    auto& wheel = panel.AddComponent<Wheel>();
    // The wheel event has to climb from here to the parent, which has the handler.
    s.Box("Row", {100, 100}, {50, 50}, &panel.GetTransform()); // a child without a handler
    s.input.MouseMove({200, 200});
    s.input.Wheel({0, 2});
    s.Frame();
    EXPECT_EQ(wheel.total, Vector2(0, 2));
    // Outside the panel, so this step is not added and the total stays at 2 instead of 3.
    s.input.MouseMove({900, 600});
    s.input.Wheel({0, 1});
    s.Frame();
    EXPECT_EQ(wheel.total, Vector2(0, 2));
}

// Within a canvas, the later sibling is drawn on top and is hit first, so Front comes before Back.
// The nested canvas sorts on its own, and its order of -5 puts its child last, although it was
// created after both.
TEST(EventSystemTest, RaycastOrderFollowsDrawOrderAndCanvasSorting) {
    UiScene s;
    auto& back = s.Box("Back", {200, 200}, {200, 200});
    auto& front = s.Box("Front", {220, 220}, {200, 200});
    auto& nested = s.world.CreateUIObject("Popup", &s.canvas->GetTransform());
    auto& popupCanvas = nested.AddComponent<Canvas>();
    popupCanvas.overrideSorting = true;
    popupCanvas.sortingOrder = -5;
    nested.AddComponent<GraphicRaycaster>();
    nested.GetRectTransform()->FillParent();
    auto& under = s.Box("Under", {200, 200}, {100, 100}, &nested.GetTransform());
    // Anchored to the lower left corner of the popup, which fills its parent, so the box covers
    // 150 to 250 on both axes and contains the test point (210, 210).
    under.GetRectTransform()->SetAnchors({0, 0}, {0, 0});
    s.Frame();

    PointerEventData e;
    e.position = {210, 210};
    auto hits = s.events->RaycastAll(e);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object.Get(), &front);
    EXPECT_EQ(hits[1].object.Get(), &back);
    EXPECT_EQ(hits[2].object.Get(), &under);

    // An inactive object and a graphic that is no raycast target both drop out of the hits, each
    // for its own reason, leaving what lies below.
    front.SetActive(false);
    back.GetComponent<Graphic>()->SetRaycastTarget(false);
    hits = s.events->RaycastAll(e);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object.Get(), &under);
}

TEST(EventSystemTest, WorldCollidersGetEveryHandlerAndAreBlockedByInterface) {
    UiScene s;
    auto& cam = s.world.CreateObject("Camera").AddComponent<Camera>();
    cam.isMain = true;
    cam.orthographicSize = 360; // one world unit per pixel, centred on the origin
    cam.GetTransform().SetPosition({0, 0, -10});
    s.world.CreateObject("WorldInput").AddComponent<Physics2DRaycaster>();
    Log log;
    auto& station = s.world.CreateObject("Station");
    station.GetTransform().SetPosition({-300, -100, 0}); // screen (340, 260)
    // The tap at (350, 270) is 10 pixels off the centre on both axes, about 14 away, well inside
    // the radius of 40.
    station.AddComponent<CircleCollider2D>().radius = 40;
    // Two handlers on one object: each event reaches both, in the order they were added, before
    // the next event is sent.
    station.AddComponent<Recorder>(log, "S1");
    station.AddComponent<Recorder>(log, "S2");
    auto& crate = s.world.CreateObject("Crate");
    crate.GetTransform().SetPosition({300, -100, 0}); // screen (940, 260)
    crate.AddComponent<BoxCollider2D>().size = {80, 80};
    crate.AddComponent<Recorder>(log, "C");
    s.Box("Hud", {940, 260}, {200, 200}); // covers the crate
    s.Frame();

    s.input.Tap(0, {350, 270});
    // A tap is a press and a release; they show in separate frames, so two are needed.
    s.Frame();
    s.Frame();
    EXPECT_EQ(log, (Log{"S1:enter", "S2:enter", "S1:down", "S2:down", "S1:up", "S2:up", "S1:click1",
                        "S2:click1", "S1:exit", "S2:exit"}));
    log.clear();
    // The tap lies on both the crate and the box over it. The interface takes the hit, and the
    // crate's handler hears nothing.
    s.input.Tap(0, {940, 260});
    s.Frame();
    s.Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(s.events->IsPointerOverGameObject(0)); // the mouse rests over the HUD
}

} // namespace
} // namespace engine
