// What the pointer and key consumers read each frame. `Input` is the device's; a test driver can
// hand the consumers another one (for instance an `Input` of its own that it injects taps into).
//
// Positions are pixels with y up from the bottom-left corner of the screen.
//
// Beside touches and keys a source may report a real mouse (three buttons, numbered 0 left, 1 right,
// 2 middle), named axes and named buttons; the pointer input modules read those. The defaults describe
// a source without them, whose mouse arrives as touch 0 (the device `Input`).
#pragma once

#include "engine/math/vector.hpp"

#include <string>
#include <string_view>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
/// Direct: a finger on the screen. Indirect: a remote touch surface, which pointer modules skip.
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    /// Where the finger first touched, before any correction by the device.
    Vector2 rawPosition;
    /// Seconds since the touch last changed.
    float deltaTime = 0;
    int tapCount = 0;
    TouchType type = TouchType::Direct;
};

/// Keys the game reads. Escape is the back key; Shift is either shift key. Return, Backspace, Up, Down
/// and F1 serve the developer console's line.
enum class Key { Escape = 0, Shift = 1, Space = 2, Return = 3, Backspace = 4, Up = 5, Down = 6, F1 = 7 };
inline constexpr int KeyCount = 8;

class IInputSource {
public:
    virtual ~IInputSource() = default;

    /// Touches of this frame, in the order their fingers went down. The left mouse button is the
    /// touch with finger id 0, present only while it is pressed.
    virtual int TouchCount() const = 0;
    /// An index outside 0 .. TouchCount() - 1 is an `IndexOutOfRangeException`.
    virtual Touch GetTouch(int index) const = 0;

    /// Where the mouse was last seen, pressed or not.
    virtual Vector2 MousePosition() const = 0;
    /// Wheel movement during the last frame; y above 0 scrolls up (away from the user).
    virtual Vector2 MouseScrollDelta() const = 0;

    /// Held during this frame. Escape is held for exactly one frame per press.
    virtual bool GetKey(Key key) const = 0;
    /// Went down in this frame.
    virtual bool GetKeyDown(Key key) const = 0;

    /// Whether a mouse is reported through the mouse-button queries below rather than as touch 0.
    virtual bool MousePresent() const { return false; }
    virtual bool TouchSupported() const { return true; }
    /// Mouse button `button` (0 left, 1 right, 2 middle): went down this frame, went up this frame,
    /// is held.
    virtual bool GetMouseButtonDown(int /*button*/) const { return false; }
    virtual bool GetMouseButtonUp(int /*button*/) const { return false; }
    virtual bool GetMouseButton(int /*button*/) const { return false; }
    /// A named axis (-1 .. 1) and a named button, as the navigation of a pointer module reads them.
    virtual float GetAxisRaw(std::string_view /*axis*/) const { return 0; }
    virtual bool GetButtonDown(std::string_view /*button*/) const { return false; }
    /// Text being composed by an input method, not yet committed.
    virtual std::string CompositionString() const { return {}; }
};

} // namespace engine
