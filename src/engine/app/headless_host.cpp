/*
 * Runs an application one frame at a time on behalf of calling code. The constructor builds the
 * application around a stepped clock, and from then on frames run only when a method here calls
 * RunFrame. The input helpers turn a request into SDL events, push them on the process's queue and
 * then step, so the loop reads them as it would read the system's; QueueTap alone leaves the
 * stepping to its caller. Object positions come from the locator in pixels with y up, and
 * PushMouse turns them into window points.
 */
#include "engine/app/headless_host.hpp"

#include "engine/app/frame_clock.hpp"
#include "engine/device/stepped_device_clock.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera2d.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "foundation/random/global_random.hpp"
#include "runtime/errors.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

/// Where a player sees the object on a screen of `screen` pixels: a rectangle's centre through its
/// canvas's event camera (as is for overlay canvases), anything else through the main camera, at the
/// centre of its hit shape when it has one.
Vector2 Locate(const SceneObject& object, Vector2 screen) {
    const Transform& t = object.GetTransform();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&t)) {
        auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even when the
        // rectangle is rotated or its pivot is off centre.
        const Vector3 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                             (corners[0].z + corners[2].z) * 0.5f};
        Canvas* canvas = Canvas::NearestAbove(t);
        const Camera* camera = canvas ? canvas->RootCanvas().EventCamera() : nullptr;
        // A rectangle under no canvas takes this path too: its world units are read as pixels.
        if (!camera)
            return centre.XY();
        return camera->Compute(screen).WorldToScreenPoint(centre).XY();
    }
    Vector3 at = t.Position();
    // The shape's offset is in the object's own space, so TransformPoint has to carry it through
    // the object's transform before the camera sees it.
    if (const auto* shape = object.GetComponent<Collider2D>())
        at = t.TransformPoint(Vector3(shape->offset.x, shape->offset.y, 0));
    if (const Camera* camera = Camera::Main(object.GetWorld()))
        return camera->Compute(screen).WorldToScreenPoint(at).XY();
    return at.XY();
}

} // namespace

// The device clock is built from `*_clock`, so `_clock` must stay declared before it in the class.
// The locator captures only `this` and reads `_app` when called, which is why it can be set up
// before the body creates the application.
HeadlessHost::HeadlessHost(HeadlessOptions options)
    : _options(options)
    , _clock(std::make_shared<SteppedFrameClock>(options.frameSeconds))
    , _deviceClock(std::make_shared<SteppedDeviceClock>(
          *_clock, runtime::DateTime(options.startTicks, runtime::DateTimeKind::Utc)))
    , _locator([this](const SceneObject& object) {
        return Locate(object, _app->GetWindow().SizeInPixels().ToFloat());
    }) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // the application opens its window, since SDL reads the variable when its video part starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Seeding precedes the application, so random numbers drawn while it is being built follow the
    // seed as well.
    foundation::GlobalRandom::Default().Reseed(options.seed);
    ApplicationOptions app;
    app.window = {.title = "Petal Rush (off screen)",
                  .width = options.width,
                  .height = options.height,
                  .vsync = false,
                  .hidden = true};
    // The loop and this host share one clock object, so a step changed through Clock() applies to
    // the application's next frame.
    app.clock = _clock;
    app.sound = false;
    app.drawing = options.drawing;
    app.catchTerminationSignals = false;
    app.idleWhilePaused = false;
    _app = std::make_unique<Application>(std::move(app));
    // Events left over from an earlier window of this process are not this run's.
    SDL_PumpEvents();
    // Flushing removes only what is already in SDL's queue; the pump above first brings in what
    // the system still holds.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

HeadlessHost::~HeadlessHost() = default;

World& HeadlessHost::GetWorld() const {
    return _app->GetWorld();
}

Input& HeadlessHost::GetInput() const {
    return _app->GetInput();
}

int HeadlessHost::Step(int frames) {
    int run = 0;
    // A turn counts only when RunFrame answers true, so the one that ends the application is left
    // out. Zero or negative `frames` runs nothing.
    while (run < frames && _app->RunFrame())
        ++run;
    return run;
}

bool HeadlessHost::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        if (!_app->RunFrame())
            return done();
    }
    // One more check after the last frame lets a condition met by that frame count. With
    // `maxFrames` 0 this is the only check and no frame runs.
    return done();
}

Vector2 HeadlessHost::ScreenPositionOf(std::string_view path) const {
    SceneObject* object = _app->GetWorld().Find(path);
    if (!object)
        throw runtime::KeyNotFoundException("No scene object at \"" + std::string(path) + "\" to tap");
    return _locator(*object);
}

void HeadlessHost::Tap(std::string_view path) {
    TapAt(ScreenPositionOf(path));
}

void HeadlessHost::TapAt(Vector2 pixels) {
    QueueTap(pixels);
    Step(2);
}

void HeadlessHost::QueueTap(Vector2 pixels) {
    // The motion goes first so that the pointer is already at the spot when the button goes down.
    PushMouse(SDL_MOUSEMOTION, pixels);
    PushMouse(SDL_MOUSEBUTTONDOWN, pixels);
    PushMouse(SDL_MOUSEBUTTONUP, pixels);
}

void HeadlessHost::Drag(Vector2 from, Vector2 to, int frames) {
    // At least one sliding frame, which also keeps the division below from dividing by zero:
    // `frames` 0 runs 1 + 1 + 6 + 1 = 9 frames.
    frames = std::max(frames, 1);
    PushMouse(SDL_MOUSEMOTION, from);
    PushMouse(SDL_MOUSEBUTTONDOWN, from);
    Step(1);
    // Counting from 1 makes the last motion land on `to`: with 4 frames, t is 0.25, 0.5, 0.75 and
    // 1.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        PushMouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true);
        Step(1);
    }
    Step(6);
    PushMouse(SDL_MOUSEBUTTONUP, to);
    Step(1);
}

void HeadlessHost::PressKey(Key key) {
    SDL_Keycode code = SDLK_ESCAPE;
    switch (key) {
    case Key::Escape:
        code = SDLK_ESCAPE;
        break;
    case Key::Shift:
        code = SDLK_LSHIFT;
        break;
    case Key::Space:
        code = SDLK_SPACE;
        break;
    case Key::Return:
        code = SDLK_RETURN;
        break;
    case Key::Backspace:
        code = SDLK_BACKSPACE;
        break;
    case Key::Up:
        code = SDLK_UP;
        break;
    case Key::Down:
        code = SDLK_DOWN;
        break;
    case Key::F1:
        code = SDLK_F1;
        break;
    }
    const Uint32 window = SDL_GetWindowID(_app->GetWindow().Handle());
    // Both events are queued before the single frame below, so the press and the release reach the
    // loop together.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = window;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = code;
        SDL_PushEvent(&event);
    }
    Step(1);
}

void HeadlessHost::TypeText(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(_app->GetWindow().Handle());
    // SDL's text event has a fixed buffer: longer text is cut to fit, with one byte kept back for
    // the terminator.
    const std::size_t size = std::min(utf8.size(), sizeof(event.text.text) - 1);
    std::copy_n(utf8.data(), size, event.text.text);
    SDL_PushEvent(&event);
    Step(1);
}

void HeadlessHost::SetMinimised(bool minimised) {
    const Uint32 window = SDL_GetWindowID(_app->GetWindow().Handle());
    const auto push = [&](SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        event.window.windowID = window;
        SDL_PushEvent(&event);
    };
    // The two directions mirror each other: focus goes before the window is minimised and comes
    // back after it is restored.
    if (minimised) {
        push(SDL_WINDOWEVENT_FOCUS_LOST);
        push(SDL_WINDOWEVENT_MINIMIZED);
    } else {
        push(SDL_WINDOWEVENT_RESTORED);
        push(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    Step(1);
}

void HeadlessHost::Resize(int width, int height) {
    // The system reports the change as an event, which the loop reads at the start of the frame.
    _app->GetWindow().SetSizeInPoints(width, height);
    Step(1);
}

void HeadlessHost::PushMouse(std::uint32_t type, Vector2 pixels, bool held) {
    // Pixels with y up become window points with y down, as the system reports a click.
    const ScreenMetrics& m = _app->GetInput().Metrics();
    // Scales from pixels to points. With a 1280 x 720 point window of 2560 x 1440 pixels both
    // factors are 0.5, so pixel (200, 1240) becomes point (100, 100): y is (1440 - 1240) * 0.5. A
    // size of zero falls back to a factor of 1.
    const float sx =
        m.pixelWidth > 0 ? static_cast<float>(m.windowWidth) / static_cast<float>(m.pixelWidth) : 1;
    const float sy =
        m.pixelHeight > 0 ? static_cast<float>(m.windowHeight) / static_cast<float>(m.pixelHeight) : 1;
    const int x = static_cast<int>(std::lround(pixels.x * sx));
    const int y = static_cast<int>(std::lround((static_cast<float>(m.pixelHeight) - pixels.y) * sy));

    SDL_Event event{};
    event.type = type;
    const Uint32 window = SDL_GetWindowID(_app->GetWindow().Handle());
    // SDL_Event is a union, so only the member that belongs to `type` may be filled. A motion's
    // state is a mask of held buttons, while a button event's state says pressed or released.
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = window;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = held ? SDL_BUTTON_LMASK : 0;
    } else {
        event.button.windowID = window;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    // SDL answers a negative number when the queue is full or the push fails; 0 means an event
    // filter dropped the event, and that does not throw.
    if (SDL_PushEvent(&event) < 0)
        throw runtime::InvalidOperationException(std::string("A tap could not be queued: ") + SDL_GetError());
}

void HeadlessHost::SetDrawing(bool drawing) {
    _app->SetDrawing(drawing);
}

Image HeadlessHost::Capture() {
    return _app->CaptureFrame();
}

void HeadlessHost::SaveScreenshot(const std::string& path) {
    SavePng(Capture(), path);
}

} // namespace engine
