// The engine off screen, for tests and play-throughs: a hidden window on SDL's off-screen driver (a
// real GLES context, no display), silent sound, a stepped clock and a seeded global random source.
// Frames run only when asked, so a whole game runs faster than real time and the same way each
// time. Taps go in as SDL mouse events at an object's place on the screen and take the path a
// player's click takes (event router, input, then whatever reads the input).
//
//   engine::HeadlessHost host({.width = 1280, .height = 720, .seed = 7});
//   host.Step(10);
//   host.Tap("UiRoot/Popup/Close");
//   host.StepUntil([&] { return !popup.IsActive(); }, 120);
//   host.SaveScreenshot("after-close.png");
//
// SDL's event queue belongs to the process: two hosts alive at once would see each other's taps.
#pragma once

#include "engine/app/application.hpp"
#include "engine/input/input_source.hpp"
#include "engine/math/vector.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;
class SteppedDeviceClock;
class SteppedFrameClock;

struct HeadlessOptions {
    int width = 1280; ///< pixels (the off-screen driver has one pixel per point)
    int height = 720;
    double frameSeconds = 1.0 / 60.0;
    std::uint64_t seed = 1;
    /// False: frames are not drawn (screenshots still are).
    bool drawing = true;
    /// Where the device's wall clock (`DeviceClock`) starts, in UTC ticks; it moves with the frames.
    std::int64_t startTicks = 639'159'120'000'000'000; // 2026-06-01 12:00 UTC
};

class HeadlessHost {
public:
    /// Where an object is on the screen, in pixels with y up.
    using Locator = std::function<Vector2(const SceneObject&)>;

    /// Selects the off-screen video driver unless the environment chose one. No GLES context: the
    /// window's `runtime::Exception`.
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Application& App() const { return *_app; }
    World& GetWorld() const;
    Input& GetInput() const;
    SteppedFrameClock& Clock() const { return *_clock; }
    /// The device's wall clock and steady clock for a game run by this host: they move only as frames
    /// are stepped.
    const std::shared_ptr<SteppedDeviceClock>& DeviceClock() const { return _deviceClock; }
    std::uint64_t Seed() const { return _options.seed; }

    /// Runs the loop `frames` times, fewer when the application quits; answers how many times it ran.
    /// While paused (a minimise was simulated) a turn of the loop runs no frame.
    int Step(int frames = 1);
    /// Runs frames until `done` answers true (checked before each frame) or `maxFrames` ran; whether
    /// it answered true.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    /// The object's place on the screen through the locator. `runtime::KeyNotFoundException` naming
    /// the path when no object is there.
    Vector2 ScreenPositionOf(std::string_view path) const;
    /// The same for an object in hand (one of several of the same name).
    Vector2 ScreenPositionOf(const SceneObject& object) const { return _locator(object); }
    /// Clicks the object at `path`: the mouse moves there, presses and releases; runs two frames (the
    /// touch begins in the first and ends in the second).
    void Tap(std::string_view path);
    void Tap(const SceneObject& object) { TapAt(ScreenPositionOf(object)); }
    /// The same at a screen position (pixels, y up).
    void TapAt(Vector2 pixels);
    /// Queues a click at a screen position without running a frame: clicks queued before one `Step`
    /// arrive in the same frame.
    void QueueTap(Vector2 pixels);
    /// Presses at `from`, slides to `to` over `frames` frames with the button held, rests there a few
    /// frames (so that a list hardly glides on) and releases: a finger moving a list. Runs
    /// `frames` + 8 frames.
    void Drag(Vector2 from, Vector2 to, int frames = 20);
    /// Presses and releases `key` as the system reports it; runs one frame, in which the input reports
    /// the key as pressed.
    void PressKey(Key key);
    /// Types `utf8` as the window's text input commits it; runs one frame, in which the input has it.
    void TypeText(const std::string& utf8);
    /// The window minimised (true) or restored (false), as the desktop reports it: focus goes with it,
    /// the application pauses or resumes. Runs one turn of the loop (no frame while minimised).
    void SetMinimised(bool minimised);
    /// The window resized to `width` x `height` points, as a player dragging its border would; runs one
    /// frame, in which the input sees the new size.
    void Resize(int width, int height);

    /// Replaces the locator. The default takes the centre of a user-interface rectangle through its
    /// root canvas's event camera (as is for overlay canvases, whose units are pixels), and any other
    /// object's position through the world's main camera (as is without one).
    void SetLocator(Locator locator) { _locator = std::move(locator); }

    void SetDrawing(bool drawing);
    /// The current state drawn and read back (also when drawing is off).
    Image Capture();
    /// `Capture` written as a PNG file.
    void SaveScreenshot(const std::string& path);

private:
    void PushMouse(std::uint32_t type, Vector2 pixels, bool held = false);

    HeadlessOptions _options;
    std::shared_ptr<SteppedFrameClock> _clock;
    std::shared_ptr<SteppedDeviceClock> _deviceClock;
    std::unique_ptr<Application> _app;
    Locator _locator;
};

} // namespace engine
