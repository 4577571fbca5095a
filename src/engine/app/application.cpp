/*
 * Builds the engine's services and drives them frame by frame. `Run` repeats `RunFrame`, which
 * polls events, decides between quitting, idling and running, then advances the scheduler, hooks
 * and world before drawing. Hooks are wrapped on being added, so an exception from one does not
 * reach the loop. Quitting is a request held by the lifecycle: `Quit` just records it there, and
 * the next `RunFrame` acts on it.
 */
#include "engine/app/application.hpp"

#include "engine/app/frame_clock.hpp"
#include "engine/audio/sdl_audio.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/device/app_lifecycle.hpp"
#include "engine/device/sdl_event_router.hpp"
#include "engine/input/input.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/scene/world.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

#include <SDL.h>
#include <exception>
#include <string>

namespace engine {

namespace {

// Runs one hook; what it throws is logged so that the rest of the frame still runs.
template <typename F>
auto Guarded(const char* phase, F hook) {
    // The hook is moved into the returned callable, which therefore can outlive this call.
    return [phase, hook = std::move(hook)](auto&&... args) {
        try {
            hook(args...);
        } catch (...) {
            runtime::Log::Failure(std::string("[Frame] A ") + phase + " hook failed: ");
        }
    };
}

const char* PhaseName(FramePhase phase) {
    switch (phase) {
    case FramePhase::Tick:
        return "tick";
    case FramePhase::LateTick:
        return "late-tick";
    case FramePhase::AfterLateUpdate:
        return "after-late-update";
    case FramePhase::Draw:
        return "draw";
    }
    return "frame";
}

// The counter's starting point is arbitrary, so just the difference between two readings means
// anything.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Points and pixels differ on high-density displays, so both sizes are passed on.
ScreenMetrics MetricsOf(const Window& window) {
    Vector2Int points = window.SizeInPoints();
    Vector2Int pixels = window.SizeInPixels();
    return {points.x, points.y, pixels.x, pixels.y};
}

} // namespace

Application::Application(ApplicationOptions options)
    : _options(std::move(options))
    , _clock(_options.clock ? _options.clock : std::make_shared<SteadyFrameClock>())
    , _drawing(_options.drawing) {
    // Order matters from here on: the renderer is built on the window, and the router on the input
    // and the lifecycle.
    _window = std::make_unique<Window>(_options.window);
    _renderer = std::make_unique<Renderer2D>(*_window);
    _audio = _options.sound ? CreateAudio() : std::make_unique<SilentAudio>();
    _input = std::make_unique<Input>();
    _input->SetMetrics(MetricsOf(*_window));
    _lifecycle = std::make_unique<AppLifecycle>();
    _router = std::make_unique<SdlEventRouter>(*_input, *_lifecycle);
    _world = std::make_unique<World>();
    _scheduler = std::make_unique<runtime::FrameScheduler>();

    // Sound stops while the application is paused and comes back as it was.
    _pauseSound = _lifecycle->PauseChanged.Subscribe([this](bool paused) {
        // The flag records that the pause was made here. Sound that was already paused leaves it
        // unset, and so stays paused when the application resumes.
        if (paused && !_audio->Paused()) {
            _audio->SetPaused(true);
            _soundPausedByUs = true;
        } else if (!paused && _soundPausedByUs) {
            _audio->SetPaused(false);
            _soundPausedByUs = false;
        }
    });
    if (_options.catchTerminationSignals)
        InstallTerminationSignalHandlers(); // after SDL started, so that these replace its own
    runtime::Log::Info("[Frame] Window " + std::to_string(_window->SizeInPixels().x) + "x" +
                       std::to_string(_window->SizeInPixels().y) + " pixels on " + _window->GpuName() +
                       (_window->VSync() ? ", vertical sync" : ", no vertical sync"));
}

Application::~Application() {
    // The scheduler first: its waits are cancelled while the world and services they use still exist.
    _scheduler.reset();
    // The other members follow in reverse order of declaration: the router before the lifecycle
    // and input it refers to, the renderer before its window.
    _world.reset();
}

runtime::Connection Application::AddHook(FramePhase phase, std::function<void()> hook) {
    switch (phase) {
    case FramePhase::Tick:
        return _tick.Subscribe(Guarded(PhaseName(phase), std::move(hook)));
    case FramePhase::LateTick:
        return _lateTick.Subscribe(Guarded(PhaseName(phase), std::move(hook)));
    case FramePhase::AfterLateUpdate:
        return _afterLateUpdate.Subscribe(Guarded(PhaseName(phase), std::move(hook)));
    case FramePhase::Draw:
        // Draw listeners receive the renderer, so a plain hook is wrapped to ignore it.
        return _draw.Subscribe(Guarded(PhaseName(phase), [hook = std::move(hook)](Renderer2D&) { hook(); }));
    }
    // Reached just by a value that is none of the enumerators.
    throw runtime::ArgumentOutOfRangeException("phase");
}

runtime::Connection Application::AddDrawHook(std::function<void(Renderer2D&)> hook) {
    return _draw.Subscribe(Guarded(PhaseName(FramePhase::Draw), std::move(hook)));
}

std::pair<runtime::Connection, runtime::Connection>
Application::AttachContainer(runtime::di::Container& container) {
    return {AddHook(FramePhase::Tick, [&container] { container.Tick(); }),
            AddHook(FramePhase::LateTick, [&container] { container.LateTick(); })};
}

void Application::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        _router->Route(event);
    _lifecycle->PollSignals();
}

bool Application::RunFrame() {
    PollEvents();
    // Tested before the pause because a quit pauses the application too; the other way round, the
    // paused branch would keep answering true and the run would not end.
    if (_lifecycle->IsQuitRequested())
        return false;
    // A paused pass answers true without raising the frame count, so it does not use up the limit
    // given to `Run`. With a null event SDL leaves what arrives in the queue for the next
    // `PollEvents`, and the 250 ms limit makes sure that signals are still polled when no event
    // comes.
    if (_lifecycle->IsPaused()) {
        // Minimised (or in the background): nothing runs until the system says something.
        if (_options.idleWhilePaused)
            SDL_WaitEventTimeout(nullptr, 250);
        return true;
    }

    // Taken before the frame's work, so that `Sleep` can subtract the time this work needed.
    const double frameStart = Seconds();
    _input->BeginFrame();
    _world->BeginFrame(static_cast<float>(_clock->NextFrameDelta()));
    const Time& time = _world->GetTime();
    _scheduler->Tick(time.deltaTime, time.unscaledDeltaTime);
    _tick.Raise();
    _world->Update();
    _lateTick.Raise();
    _world->LateUpdate();
    _afterLateUpdate.Raise();
    _world->EndFrame();
    _audio->Update(time.unscaledDeltaTime);
    // Counted before drawing, so a draw hook reading `FrameCount` sees the current frame included.
    ++_frames;

    if (_drawing) {
        Draw();
        _window->Present();
    }
    // With vertical sync `Present` does the waiting. Without drawing there is no present to wait
    // in, so the sleep is needed even on a window that has vertical sync.
    if (!_window->VSync() || !_drawing)
        Sleep(frameStart);
    return true;
}

void Application::Draw() {
    _renderer->BeginFrame();
    Vector2Int size = _window->SizeInPixels();
    // An empty pass over the whole window, there for its clear: the background is filled even when
    // no draw hook is connected.
    _renderer->Begin({.viewProjection = Matrix4x4::Identity(),
                      .viewport = RectInt{0, 0, size.x, size.y},
                      .clearColor = _clearColor});
    _renderer->End();
    _draw.Raise(*_renderer);
}

void Application::Sleep(double frameStartSeconds) const {
    // A stepped clock means a run faster than real time: no sleeping then.
    if (_options.frameRateCap <= 0 || !_clock->IsRealTime())
        return;
    // At a cap of 60, a frame that took 6 ms leaves about 10.67 ms, which the cast cuts to a delay
    // of 10. A remainder of 1 ms or less is not slept, and a frame over its budget gives a
    // negative one.
    const double remaining = 1.0 / _options.frameRateCap - (Seconds() - frameStartSeconds);
    if (remaining > 0.001)
        SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
}

std::int64_t Application::Run(std::optional<std::int64_t> maxFrames) {
    // The limit counts from here, not from the application's first frame. A limit of 0 runs
    // nothing but still asks to quit.
    const std::int64_t first = _frames;
    while (!maxFrames || _frames - first < *maxFrames) {
        if (!RunFrame())
            return _frames - first;
    }
    Quit();
    return _frames - first;
}

void Application::Quit() {
    _lifecycle->RequestQuit();
}

Image Application::CaptureFrame() {
    // Draws whether or not drawing is switched on, and runs the draw hooks once more. The fresh
    // picture is needed because the back buffer's contents are not dependable after a present.
    Draw();
    return _window->ReadPixels();
}

} // namespace engine
