/*
 * Checks the input module that reads a mouse and navigation axes and sends the results through the
 * event system. A scripted source replaces the real devices: a test sets its fields, runs a frame
 * and compares the log of events. The last test covers which module gets to run, and what happens
 * when none can.
 */
#include "../../widgets/ui_test_scene.hpp"
#include "engine/input/pointer/pointer_input_module.hpp"

#include <gtest/gtest.h>
#include <map>

namespace engine {
namespace {

using testing::Recorder;
using testing::UiScene;
using Log = std::vector<std::string>;

/// A source with a real mouse and navigation axes, set by the test.
class ScriptedSource final : public IInputSource {
public:
    Vector2 mouse;
    // Keyed by mouse button. A test sets down and up for a single frame, while held stays set
    // between them.
    std::map<int, bool> down, up, held;
    // The transparent comparator lets a string_view be looked up without first building a string.
    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, bool, std::less<>> buttons;
    std::vector<Touch> touches;

    int TouchCount() const override { return static_cast<int>(touches.size()); }
    Touch GetTouch(int index) const override { return touches.at(static_cast<std::size_t>(index)); }
    Vector2 MousePosition() const override { return mouse; }
    Vector2 MouseScrollDelta() const override { return {}; }
    bool GetKey(Key) const override { return false; }
    bool GetKeyDown(Key) const override { return false; }
    bool MousePresent() const override { return true; }
    bool GetMouseButtonDown(int b) const override { return Read(down, b); }
    bool GetMouseButtonUp(int b) const override { return Read(up, b); }
    bool GetMouseButton(int b) const override { return Read(held, b); }
    float GetAxisRaw(std::string_view axis) const override {
        auto it = axes.find(axis);
        // An axis the test has not set reads as zero, that is, at rest.
        return it == axes.end() ? 0 : it->second;
    }
    bool GetButtonDown(std::string_view name) const override {
        auto it = buttons.find(name);
        return it != buttons.end() && it->second;
    }

private:
    // Uses find because the map is const and a button that is absent must count as not pressed.
    static bool Read(const std::map<int, bool>& m, int b) {
        auto it = m.find(b);
        return it != m.end() && it->second;
    }
};

/// Records the navigation events of the selected object.
class Navigable final : public Behaviour, public IMoveHandler, public ISubmitHandler, public ICancelHandler {
public:
    explicit Navigable(Log& log)
        : _log(&log) {}
    // Logs the direction as its enum number, so the expected text is built from the same enum.
    void OnMove(AxisEventData& e) override { _log->push_back("move" + std::to_string(int(e.moveDir))); }
    void OnSubmit(BaseEventData&) override { _log->push_back("submit"); }
    void OnCancel(BaseEventData&) override { _log->push_back("cancel"); }

private:
    Log* _log;
};

// Adds the module to the event system's own object and points it at the scripted source. The
// scene's usual input remains available as input, and the last test relies on that.
struct ModuleScene : UiScene {
    ScriptedSource source;
    PointerInputModule* module;

    ModuleScene() {
        module = &events->Owner().AddComponent<PointerInputModule>();
        module->SetInputOverride(&source);
    }

    // The down flag is cleared after its frame, since it marks the moment of the press; held stays
    // true until Release.
    void Press(Vector2 at) {
        source.mouse = at;
        source.down[0] = source.held[0] = true;
        Frame();
        source.down[0] = false;
    }
    void Release() {
        source.up[0] = true;
        source.held[0] = false;
        Frame();
        source.up[0] = false;
    }
};

// Unlike a touch, a mouse exists without being pressed: it enters A by resting on it and stays
// inside between clicks. The log therefore has a single enter and a single exit around two clicks,
// where two taps by touch would give a pair for each.
TEST(PointerInputModuleTest, MouseEntersWithoutPressAndClicksCountRepeats) {
    ModuleScene s;
    Log log;
    s.Box("A", {200, 200}, {200, 200}).AddComponent<Recorder>(log, "A");
    s.source.mouse = {200, 200};
    s.Frame();
    EXPECT_EQ(s.events->CurrentInputModule(), s.module);
    EXPECT_EQ(log, (Log{"A:enter"}));
    EXPECT_TRUE(s.events->IsPointerOverGameObject(-1));
    s.Press({200, 200});
    s.Release();
    s.Press({210, 200});
    s.Release();
    s.source.mouse = {800, 600};
    s.Frame();
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click1", "A:down", "A:up", "A:click2", "A:exit"}));
    // The mouse keeps its pointer data after leaving A, though it is no longer over an object.
    ASSERT_NE(s.events->PointerData(PointerInputModule::MouseLeftId), nullptr);
    EXPECT_FALSE(s.events->IsPointerOverGameObject(-1));
    EXPECT_EQ(s.module->FocusedGameObject(), nullptr);
}

TEST(PointerInputModuleTest, MovesRepeatAfterTheDelayThenAtTheActionRate) {
    ModuleScene s;
    Log log;
    auto& target = s.Box("Target", {200, 200}, {10, 10});
    target.AddComponent<Navigable>(log);
    // Moves go to the selected object, not to the one under the mouse.
    s.events->SetSelectedGameObject(&target);
    s.source.axes["Horizontal"] = 1;
    // Frames of 0.04 s: the first move once 0.1 s have passed (at 0.12), the second only after the
    // 0.5 s delay (at 0.64), then every 0.1 s.
    std::vector<int> moveFrames;
    // A move falls on the first frame at or after its due time. Frame i ends at (i + 1) * 0.04 s,
    // so 0.12 s is frame 2 and 0.64 s is frame 15. After that, 0.1 s is two and a half frames and
    // rounds up to three: 18, 21, 24.
    for (int frame = 0; frame < 25; ++frame) {
        const auto before = log.size();
        s.Frame(0.04f);
        if (log.size() > before)
            moveFrames.push_back(frame);
    }
    EXPECT_EQ(moveFrames, (std::vector<int>{2, 15, 18, 21, 24}));
    EXPECT_EQ(log.front(), "move" + std::to_string(int(MoveDirection::Right)));

    // Inside the dead zone there is no direction and nothing is sent.
    log.clear();
    s.source.axes["Horizontal"] = 0.5f;
    // Five frames of 0.2 s make a full second, longer than the repeat delay, so the silence cannot
    // come from waiting.
    for (int frame = 0; frame < 5; ++frame)
        s.Frame(0.2f);
    EXPECT_TRUE(log.empty());

    // Submit and cancel go to the selected object once the axes are still.
    s.source.axes["Horizontal"] = 0;
    s.source.buttons["Submit"] = s.source.buttons["Cancel"] = true;
    s.Frame();
    EXPECT_EQ(log, (Log{"submit", "cancel"}));
}

// A forced module is chosen over one that has input waiting, and its own quiet source then decides
// what happens: nothing.
TEST(PointerInputModuleTest, ForcedModuleWinsAndWithoutModulesTheSystemReadsItsOwnSource) {
    ModuleScene s;
    Log log;
    s.Box("A", {200, 200}, {200, 200}).AddComponent<Recorder>(log, "A");
    auto& forced = s.events->Owner().AddComponent<PointerInputModule>();
    ScriptedSource quiet;
    forced.SetInputOverride(&quiet);
    forced.forceModuleActive = true;
    s.source.mouse = {200, 200}; // the first module would want to run: it moved
    s.Frame();
    EXPECT_EQ(s.events->CurrentInputModule(), &forced);
    EXPECT_TRUE(log.empty());

    // With both modules disabled there is no current one, and the event system falls back to the
    // scene's touch input, so a tap works again.
    forced.SetEnabled(false);
    s.module->SetEnabled(false);
    s.Frame();
    EXPECT_EQ(s.events->CurrentInputModule(), nullptr);
    s.input.Tap(0, {200, 200});
    // Two frames, for the press and the release of the tap.
    s.Frame();
    s.Frame();
    EXPECT_EQ(log, (Log{"A:enter", "A:down", "A:up", "A:click1", "A:exit"}));
}

} // namespace
} // namespace engine
