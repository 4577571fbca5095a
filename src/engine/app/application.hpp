// The running engine: it owns the window, the renderer, sound, input, the application lifecycle, the
// world and the frame scheduler, and runs frames. One frame is, in this order:
//
//   1. SDL events go to the input and the lifecycle; a termination signal caught since the last frame
//      becomes a quit. Closing the window, a signal and minimising all pause the application first.
//      Once a quit was asked for, the frame ends here and `RunFrame` answers false.
//   2. While paused (minimised), the loop waits for the next event instead of running a frame.
//   3. `Input::BeginFrame`, then `World::BeginFrame` with the clock's delta (capped by the world).
//   4. `FrameScheduler::Tick`: tasks waiting for the next frame or a delay resume, first in first out.
//   5. Tick hooks (the container's `Tick`), then `World::Update`: the behaviours' updates, particle
//      systems among them.
//   6. Late-tick hooks (the container's `LateTick`), then `World::LateUpdate`: the behaviours' late
//      updates, then the world's `LateUpdated` listeners (tweens, the layout pass).
//   7. After-late-update hooks, then `World::EndFrame`: destructions that are due.
//   8. Sound bookkeeping; when drawing is on, draw hooks and `Window::Present` (vertical sync where the
//      driver offers it, otherwise a sleep that holds the loop near `frameRateCap`).
//
// What a hook throws is logged and the frame goes on. Hooks of one phase run in the order they were
// added; a hook added or removed during a phase takes effect from the next one. Nothing saves on
// quit: the game saves on the pause that always comes first. Not copyable; one thread.
#pragma once

#include "engine/math/color.hpp"
#include "engine/render/window.hpp"
#include "runtime/event.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace runtime {
class FrameScheduler;
}
namespace runtime::di {
class Container;
}

namespace engine {

class AppLifecycle;
class IAudio;
class IFrameClock;
class Input;
class Renderer2D;
class SdlEventRouter;
class World;
struct Image;

struct ApplicationOptions {
    WindowOptions window;
    /// Null: the system's monotonic clock.
    std::shared_ptr<IFrameClock> clock;
    /// False: the silent back end without trying a device. A missing device is silent either way.
    bool sound = true;
    /// False: no draw hooks and no present (fast runs without pictures).
    bool drawing = true;
    /// SIGINT and SIGTERM pause and then quit.
    bool catchTerminationSignals = true;
    /// While paused, block in the event queue instead of running frames.
    bool idleWhilePaused = true;
    /// Frames per second the loop sleeps down to when the window has no vertical sync; 0 for no limit.
    int frameRateCap = 60;
};

enum class FramePhase { Tick, LateTick, AfterLateUpdate, Draw };

class Application {
public:
    /// Opens the window and its GLES 3 context, the renderer and sound. No context: the window's
    /// `runtime::Exception` (one line) reaches the caller.
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Window& GetWindow() const { return *_window; }
    Renderer2D& Renderer() const { return *_renderer; }
    IAudio& Audio() const { return *_audio; }
    Input& GetInput() const { return *_input; }
    AppLifecycle& Lifecycle() const { return *_lifecycle; }
    World& GetWorld() const { return *_world; }
    runtime::FrameScheduler& Scheduler() const { return *_scheduler; }
    IFrameClock& Clock() const { return *_clock; }

    /// Adds `hook` to a phase until the connection ends.
    runtime::Connection AddHook(FramePhase phase, std::function<void()> hook);
    /// Draw hooks get the renderer; the window was cleared to `ClearColor` before the first one.
    runtime::Connection AddDrawHook(std::function<void(Renderer2D&)> hook);
    /// The container's `Tick` and `LateTick` as tick and late-tick hooks; the container must outlive
    /// the connections (it is never disposed here).
    std::pair<runtime::Connection, runtime::Connection> AttachContainer(runtime::di::Container& container);

    /// Runs one frame (see the top of the file); false once a quit was asked for.
    bool RunFrame();
    /// Runs frames until a quit (or `maxFrames` frames, then asks to quit); the number of frames run.
    std::int64_t Run(std::optional<std::int64_t> maxFrames = std::nullopt);
    /// Asks to end the run: pauses first, then quits.
    void Quit();

    bool Drawing() const { return _drawing; }
    void SetDrawing(bool drawing) { _drawing = drawing; }
    const Color& ClearColor() const { return _clearColor; }
    void SetClearColor(const Color& color) { _clearColor = color; }
    /// Draws the current state again, without presenting and without running a frame, and reads the
    /// screen's pixels back. Slow; for screenshots and tests.
    Image CaptureFrame();

    /// Frames run so far (frames skipped while paused not counted).
    std::int64_t FrameCount() const { return _frames; }

private:
    void PollEvents();
    void Draw();
    void Sleep(double frameStartSeconds) const;

    ApplicationOptions _options;
    std::shared_ptr<IFrameClock> _clock;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer2D> _renderer;
    std::unique_ptr<IAudio> _audio;
    std::unique_ptr<Input> _input;
    std::unique_ptr<AppLifecycle> _lifecycle;
    std::unique_ptr<SdlEventRouter> _router;
    std::unique_ptr<World> _world;
    std::unique_ptr<runtime::FrameScheduler> _scheduler;
    runtime::Event<> _tick;
    runtime::Event<> _lateTick;
    runtime::Event<> _afterLateUpdate;
    runtime::Event<Renderer2D&> _draw;
    runtime::Connection _pauseSound;
    Color _clearColor = Color::Black();
    bool _drawing = true;
    bool _soundPausedByUs = false;
    std::int64_t _frames = 0;
};

} // namespace engine
