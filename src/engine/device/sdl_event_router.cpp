/*
 * Translates SDL events into calls on the input and the lifecycle, through one switch that also
 * tells the caller whether the event was used. Mouse positions are scaled from window units to
 * pixels, while finger positions are fractions scaled by the pixel size, so both depend on the
 * metrics that `RefreshMetrics` last stored in the input. Touch fingers are looked up in a small
 * table that lives from finger down to finger up. Pointer calls are queued by the input and show
 * at its next `BeginFrame`.
 */
#include "engine/device/sdl_event_router.hpp"

#include "engine/device/app_lifecycle.hpp"
#include "engine/input/input.hpp"

#include <SDL.h>
#include <algorithm>
#include <optional>

namespace engine {

namespace {
// Left and right Shift, and Return and keypad Enter, fold into one key. A key without a mapping
// gives nullopt, which `Route` reports as not handled.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_F1:
        return Key::F1;
    default:
        return std::nullopt;
    }
}
} // namespace

SdlEventRouter::SdlEventRouter(Input& input, AppLifecycle& lifecycle)
    : _input(input)
    , _lifecycle(lifecycle) {}

// Gives the id already tied to an SDL finger, or hands out the lowest free one when `create` is
// set. With ids 1 and 3 down, a new finger gets 2. Without `create` an unknown finger gives -1.
// The count starts at 1 because the mouse uses 0.
int SdlEventRouter::FingerFor(std::int64_t touchFinger, bool create) {
    for (const Finger& f : _fingers)
        if (f.touchFinger == touchFinger)
            return f.id;
    if (!create)
        return -1;
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == id; }))
        ++id;
    _fingers.push_back({touchFinger, id});
    return id;
}

void SdlEventRouter::ReleaseFinger(std::int64_t touchFinger) {
    std::erase_if(_fingers, [&](const Finger& f) { return f.touchFinger == touchFinger; });
}

// Keeps the old metrics when the window id no longer names a window.
void SdlEventRouter::RefreshMetrics(std::uint32_t windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window)
        return;
    ScreenMetrics metrics;
    SDL_GetWindowSize(window, &metrics.windowWidth, &metrics.windowHeight);
    // On high-density displays the pixel size is larger than the window size; the ratio of the two
    // is what `WindowToPixels` applies to mouse positions.
    SDL_GetWindowSizeInPixels(window, &metrics.pixelWidth, &metrics.pixelHeight);
    _input.SetMetrics(metrics);
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(window);
    // The density is only passed on when SDL reports a positive one, so a failed query leaves the
    // earlier value in place.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        _input.SetDpi(dpi);
}

bool SdlEventRouter::Route(const SDL_Event& event) {
    const ScreenMetrics& metrics = _input.Metrics();
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        _lifecycle.RequestQuit();
        return true;
    case SDL_APP_WILLENTERBACKGROUND:
        // The lifts of fingers that are down may never arrive while the app is in the background,
        // so they are cancelled here rather than left held.
        _input.CancelAll();
        _lifecycle.SetPaused(true);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        _lifecycle.SetPaused(false);
        return true;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _lifecycle.RequestQuit();
            return true;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _input.CancelAll();
            _lifecycle.SetPaused(true);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Once a quit was requested, a late window event must not resume the game.
            if (!_lifecycle.IsQuitRequested())
                _lifecycle.SetPaused(false);
            RefreshMetrics(event.window.windowID);
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            RefreshMetrics(event.window.windowID);
            return true;
        default:
            return false;
        }
    case SDL_MOUSEMOTION: {
        // SDL also sends mouse events made up from touches. The finger events below already cover
        // those, so taking both would count one touch twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        Vector2 p =
            metrics.WindowToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        _input.MouseMove(p);
        // The cursor position follows each motion, but finger 0 moves only while the left button
        // is held.
        if (event.motion.state & SDL_BUTTON_LMASK)
            _input.PointerMove(0, p);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return false;
        Vector2 p =
            metrics.WindowToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        _input.MouseMove(p);
        if (event.type == SDL_MOUSEBUTTONDOWN)
            _input.PointerDown(0, p);
        else
            _input.PointerUp(0, p);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return false;
        // With a flipped ("natural") direction SDL reports the amounts reversed; the sign turns
        // them back, so -1 becomes 1.
        float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        _input.Wheel({event.wheel.preciseX * sign, event.wheel.preciseY * sign});
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const auto& f = event.tfinger;
        // SDL gives finger positions as fractions from 0 to 1 with y down. On a 1920 by 1080
        // surface, (0.25, 0.25) becomes (480, 810).
        Vector2 p{f.x * static_cast<float>(metrics.pixelWidth),
                  (1.0f - f.y) * static_cast<float>(metrics.pixelHeight)};
        // Only a press may create an id. A motion or lift of a finger whose press was not seen
        // gets -1 and is dropped, though it still counts as handled.
        int id = FingerFor(f.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0)
            return true;
        if (event.type == SDL_FINGERDOWN) {
            _input.PointerDown(id, p);
        } else if (event.type == SDL_FINGERMOTION) {
            _input.PointerMove(id, p);
        } else {
            _input.PointerUp(id, p);
            // Frees the id after the lift is queued. A new finger may take the same id within the
            // frame; `Input::Apply` then holds its press back until the next one.
            ReleaseFinger(f.fingerId);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        auto key = KeyOf(event.key.keysym.sym);
        if (!key)
            return false;
        if (event.type == SDL_KEYDOWN) {
            // Auto-repeat is skipped, since each `KeyDown` counts as a fresh press and a held
            // Escape would otherwise pile up back presses.
            if (!event.key.repeat)
                _input.KeyDown(*key);
        } else {
            _input.KeyUp(*key);
        }
        return true;
    }
    case SDL_TEXTINPUT:
        _input.TextInput(event.text.text);
        return true;
    default:
        return false;
    }
}

} // namespace engine
