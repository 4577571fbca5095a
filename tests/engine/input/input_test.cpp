/*
 * Checks how raw pointer, key, wheel and text events become the state that game code reads in a
 * frame. Events gather in Input as they come, and BeginFrame turns them into touches, held keys,
 * scroll and text, so the tests send events first, begin a frame and then read. The first tests
 * call Input directly. The RouterTest ones build SDL events and send them through SdlEventRouter,
 * which feeds both Input and AppLifecycle.
 */
#include "engine/device/app_lifecycle.hpp"
#include "engine/device/sdl_event_router.hpp"
#include "engine/input/input.hpp"
#include "runtime/errors.hpp"

#include <SDL.h>
#include <cstdio>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Collects the phases in touch order, so one comparison checks the number of touches as well as
// their phases.
std::vector<TouchPhase> Phases(const IInputSource& input) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < input.TouchCount(); ++i)
        phases.push_back(input.GetTouch(i).phase);
    return phases;
}

using P = TouchPhase;

TEST(Input, PressHoldMoveRelease) {
    Input input;
    input.PointerDown(0, {10, 20});
    input.PointerMove(0, {12, 20}); // in the press frame: still Began, at the new place
    input.BeginFrame();
    ASSERT_EQ(Phases(input), std::vector{P::Began});
    EXPECT_EQ(input.GetTouch(0).position, Vector2(12, 20));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));

    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector{P::Stationary});

    // Two moves before one frame merge into a single Moved touch whose delta runs from the last
    // shown place: (18, 28) minus (12, 20) is (6, 8).
    input.PointerMove(0, {15, 24});
    input.PointerMove(0, {18, 28});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector{P::Moved});
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(6, 8));

    // The release brings its own position, which the Ended touch reports even without a move
    // before it.
    input.PointerUp(0, {19, 28});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector{P::Ended});
    EXPECT_EQ(input.GetTouch(0).position, Vector2(19, 28));

    // Ended is shown for one frame; after that the touch is gone and its index is out of range.
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_THROW(input.GetTouch(0), runtime::IndexOutOfRangeException);
}

// A finger shows one phase per frame, so changes that come faster wait their turn. Two taps before
// the first frame take four frames, Began and Ended twice, and the fifth is empty.
TEST(Input, PressAndReleaseInOneFrameStillShowBoth) {
    Input input;
    input.Tap(0, {5, 5});
    input.PointerDown(0, {7, 7}); // pressed again before the frame: a second tap, after the first
    input.PointerUp(0, {7, 7});
    std::vector<std::vector<TouchPhase>> frames;
    for (int i = 0; i < 5; ++i) {
        input.BeginFrame();
        frames.push_back(Phases(input));
    }
    std::vector<std::vector<TouchPhase>> expected{{P::Began}, {P::Ended}, {P::Began}, {P::Ended}, {}};
    EXPECT_EQ(frames, expected);
}

// Touches are listed by when they went down, not by finger id, so finger 2 comes before finger 0.
// A lifted finger keeps its index during its Ended frame, and the other one does not move up until
// later.
TEST(Input, FingersKeepTheOrderTheyWentDownIn) {
    Input input;
    input.PointerDown(2, {1, 1});
    input.PointerDown(0, {2, 2});
    input.BeginFrame();
    input.PointerUp(2, {1, 1});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    EXPECT_EQ(input.GetTouch(0).phase, P::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, P::Stationary);
}

// Escape counts presses instead of following the physical key: a press is seen as held for one
// frame, however long the key stays down.
TEST(Input, EscapeIsHeldOneFramePerPress) {
    Input input;
    input.KeyDown(Key::Escape);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(Key::Escape));
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    input.BeginFrame(); // still physically down
    EXPECT_FALSE(input.GetKey(Key::Escape));
    input.KeyUp(Key::Escape);

    // Two presses within one frame go back twice, one frame each.
    input.KeyDown(Key::Escape);
    input.KeyUp(Key::Escape);
    input.KeyDown(Key::Escape);
    // The two presses are waiting, so the first two frames show one each. The third shows nothing,
    // though the last press was not released.
    std::vector<bool> held;
    for (int i = 0; i < 3; ++i) {
        input.BeginFrame();
        held.push_back(input.GetKey(Key::Escape));
    }
    EXPECT_EQ(held, (std::vector<bool>{true, true, false}));
}

TEST(Input, OtherKeysAreHeldWhileDownAndAQuickPressCounts) {
    Input input;
    input.KeyDown(Key::Shift);
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(Key::Shift));
    // GetKeyDown is true in the first frame of a press, and this is the second.
    EXPECT_FALSE(input.GetKeyDown(Key::Shift));
    input.KeyUp(Key::Shift);
    // Down and up both arrive before the frame; the key must still read as held for one frame, or
    // a quick press would be lost.
    input.KeyDown(Key::Space);
    input.KeyUp(Key::Space);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(Key::Shift));
    EXPECT_TRUE(input.GetKey(Key::Space));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey(Key::Space));
}

// Wheel steps within a frame add up, 1 + 0.5 = 1.5, and the next frame starts again from zero.
TEST(Input, WheelDeltaBelongsToOneFrame) {
    Input input;
    input.Wheel({0, 1});
    input.Wheel({0, 0.5f});
    input.BeginFrame();
    EXPECT_EQ(input.MouseScrollDelta(), Vector2(0, 1.5f));
    input.BeginFrame();
    EXPECT_EQ(input.MouseScrollDelta(), Vector2(0, 0));
}

TEST(Input, AnInjectedSourceServesTheSameReaders) {
    // A test driver hands the readers its own source and taps through it.
    Input device;
    // Readers see input through the interface pointer alone, so switching the pointer is enough.
    // The device source begins its frame too, which shows that the tap did not leak into it.
    Input injected;
    IInputSource* source = &device;
    source = &injected;
    injected.Tap(0, {100, 200});
    injected.BeginFrame();
    device.BeginFrame();
    ASSERT_EQ(source->TouchCount(), 1);
    EXPECT_EQ(source->GetTouch(0).position, Vector2(100, 200));
    EXPECT_EQ(device.TouchCount(), 0);
}

// Sends hand-made SDL events through a real router into a real Input and AppLifecycle, with
// helpers for mouse, key and window events.
class RouterTest : public ::testing::Test {
protected:
    // The window has half as many units as pixels, so mouse coordinates double on the way in. The
    // y axis is also flipped: window (100, 50) becomes x = 200 and y = 720 - 100 = 620.
    RouterTest() {
        ScreenMetrics m;
        m.windowWidth = 640;
        m.windowHeight = 360;
        m.pixelWidth = 1280;
        m.pixelHeight = 720;
        input.SetMetrics(m);
    }
    // SDL_Event is a union, so the fields written must belong to the event type: motion events
    // carry the mask of held buttons in state, button events name one button.
    void Mouse(Uint32 type, int x, int y, Uint32 state = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = state;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        router.Route(e);
    }
    // This name hides the engine's Key inside the fixture, which is why the tests below spell out
    // engine::Key.
    void Key(Uint32 type, SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        router.Route(e);
    }
    void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        router.Route(e);
    }

    Input input;
    AppLifecycle lifecycle;
    // Declared after input and lifecycle because members are built in declaration order and the
    // router needs both.
    SdlEventRouter router{input, lifecycle};
};

TEST_F(RouterTest, LeftMouseButtonIsTouchZeroOnlyWhilePressed) {
    Mouse(SDL_MOUSEMOTION, 100, 50); // hovering: no touch, so nothing is entered or left
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.MousePosition(), Vector2(200, 620)); // pixels, y up

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    input.BeginFrame();
    ASSERT_EQ(Phases(input), std::vector{P::Began});
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);

    // The button mask marks this as a drag. Ten window units are 20 pixels, hence the delta.
    Mouse(SDL_MOUSEMOTION, 110, 50, SDL_BUTTON_LMASK);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector{P::Moved});
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(20, 0));

    Mouse(SDL_MOUSEBUTTONUP, 110, 50);
    // Movement after the release, with no button held, must not change the phase or start another
    // touch.
    Mouse(SDL_MOUSEMOTION, 300, 300);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector{P::Ended});
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

// While a key is held, the system sends further key-down events marked as repeats. Escape shows
// one frame per press, so counting the two repeats here would give three frames instead of one.
TEST_F(RouterTest, KeyRepeatIsNoPress) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    Key(SDL_KEYDOWN, SDLK_ESCAPE, true);
    int frames = 0;
    for (int i = 0; i < 4; ++i) {
        input.BeginFrame();
        frames += input.GetKey(engine::Key::Escape) ? 1 : 0;
    }
    EXPECT_EQ(frames, 1);
    // The right shift key reads as the same Shift.
    Key(SDL_KEYDOWN, SDLK_RSHIFT);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(engine::Key::Shift));
}

// A text field that has the keyboard: typed text arrives in the next frame, and the game sees no key
// while the field reads its own.
TEST_F(RouterTest, TypedTextComesNextFrameAndACapturedKeyboardHidesKeysFromTheGame) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text buffer in the event has a fixed size; snprintf keeps within it and ends it with a
    // zero.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "set ");
    router.Route(text);
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "цвет");
    router.Route(text);
    EXPECT_EQ(input.Text(), "");
    input.BeginFrame();
    // Both pieces are joined in the order they came, with the multi-byte letters intact.
    EXPECT_EQ(input.Text(), "set цвет");
    input.BeginFrame();
    EXPECT_EQ(input.Text(), "") << "text belongs to one frame";

    // While captured, the ordinary key queries answer false and CapturedKeyDown answers in their
    // place.
    input.SetKeyboardCaptured(true);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Key(SDL_KEYDOWN, SDLK_SPACE);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(engine::Key::Escape));
    EXPECT_FALSE(input.GetKey(engine::Key::Space));
    EXPECT_TRUE(input.CapturedKeyDown(engine::Key::Escape));
    EXPECT_TRUE(input.CapturedKeyDown(engine::Key::Return));
    input.SetKeyboardCaptured(false);
    // Capture hides keys instead of dropping them, so Space shows at once, without another
    // BeginFrame.
    EXPECT_TRUE(input.GetKey(engine::Key::Space)) << "still held once the field lets go";
}

TEST_F(RouterTest, MinimisePausesAndCancelsThePressRestoreResumes) {
    std::vector<bool> pauses;
    auto c = lifecycle.PauseChanged.Subscribe([&](bool p) { pauses.push_back(p); });
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    input.BeginFrame();
    Window(SDL_WINDOWEVENT_MINIMIZED);
    input.BeginFrame();
    // The press ends as Canceled, not Ended, so that readers can tell it from a real release.
    EXPECT_EQ(Phases(input), std::vector{P::Canceled});
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(lifecycle.IsQuitRequested());
}

// Closing the last window makes SDL send a quit event after the close event. The two together must
// give one pause and one quit, in that order.
TEST_F(RouterTest, ClosingPausesBeforeItQuits) {
    std::vector<std::string> order;
    auto a = lifecycle.PauseChanged.Subscribe([&](bool p) { order.push_back(p ? "pause" : "resume"); });
    auto b = lifecycle.QuitRequested.Subscribe([&] { order.push_back("quit"); });
    Window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    router.Route(quit);
    EXPECT_EQ(order, (std::vector<std::string>{"pause", "quit"}));
}

} // namespace
} // namespace engine
