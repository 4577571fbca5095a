// What the pointer and key consumers read each frame. `Input` is the device's; a test driver can
// hand the consumers another one (for instance an `Input` of its own that it injects taps into).
//
// Positions are pixels with y up from the bottom-left corner of the screen.
#pragma once

#include "engine/math/vector.hpp"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// Keys the game reads. Escape is the back key; Shift is either shift key.
enum class Key { Escape = 0, Shift = 1, Space = 2 };
inline constexpr int KeyCount = 3;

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
};

} // namespace engine
