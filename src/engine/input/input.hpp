// The device input: turns pointer, key and wheel events (from the SDL event router or injected by a
// test) into the state of one frame. Events are queued as they come; `BeginFrame`, called once at the
// start of each frame, moves the state on:
//   - a touch that ended or was cancelled in the previous frame is gone;
//   - a finger that went down is Began for one frame, even when it also moved or went up in the same
//     frame (the release then shows in the next frame, so no tap is lost);
//   - a finger that moved is Moved with its delta, otherwise Stationary;
//   - a released finger is Ended, with its last position.
// Escape counts presses: each press is held for exactly one frame, so one press goes back one screen
// and two quick presses go back two. Key repeat does not count as a press.
//
// Typed text (UTF-8, as the window's text input commits it) is queued the same way and read as
// `Text()` during the frame after it came. While a text field has the keyboard (`SetKeyboardCaptured`),
// `GetKey` and `GetKeyDown` answer false, so typing moves nothing in the game; the field itself reads
// `CapturedKeyDown`.
#pragma once

#include "engine/input/input_source.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The window's size in the units of its events (points) and of its drawing surface (pixels).
struct ScreenMetrics {
    int windowWidth = 1280;
    int windowHeight = 720;
    int pixelWidth = 1280;
    int pixelHeight = 720;

    /// A window position (points, y down) as pixels with y up from the bottom-left.
    Vector2 WindowToPixels(float x, float y) const;
};

class Input final : public IInputSource {
public:
    int TouchCount() const override { return static_cast<int>(_touches.size()); }
    Touch GetTouch(int index) const override;
    Vector2 MousePosition() const override { return _mousePosition; }
    Vector2 MouseScrollDelta() const override { return _scroll; }
    bool GetKey(Key key) const override;
    bool GetKeyDown(Key key) const override;

    /// Finger events; positions in pixels, y up. The mouse is finger 0.
    void PointerDown(int fingerId, Vector2 position);
    void PointerMove(int fingerId, Vector2 position);
    void PointerUp(int fingerId, Vector2 position);
    void PointerCancel(int fingerId);
    /// Cancels every finger that is down and releases every key (the window went away).
    void CancelAll();
    void MouseMove(Vector2 position) { _mousePosition = position; }
    void Wheel(Vector2 delta) { _pendingScroll += delta; }
    void KeyDown(Key key);
    void KeyUp(Key key);
    /// Text the window committed; seen as `Text()` in the next frame.
    void TextInput(std::string_view utf8);

    /// What was typed since the previous frame.
    const std::string& Text() const { return _text; }
    /// While set, the game's key queries answer false; text and `CapturedKeyDown` still work.
    void SetKeyboardCaptured(bool captured) { _keyboardCaptured = captured; }
    bool KeyboardCaptured() const { return _keyboardCaptured; }
    /// Went down in this frame, whether or not the keyboard is captured.
    bool CapturedKeyDown(Key key) const;

    /// A tap for a test: the finger goes down now and up in the next frame.
    void Tap(int fingerId, Vector2 position);

    /// Moves the state on to the next frame; call once a frame, before anything reads it.
    void BeginFrame();

    const ScreenMetrics& Metrics() const { return _metrics; }
    void SetMetrics(const ScreenMetrics& metrics) { _metrics = metrics; }
    /// Dots per inch of the screen (96 until the router learns the display's).
    float Dpi() const { return _dpi; }
    void SetDpi(float dpi) { _dpi = dpi; }
    /// Pixels a finger must travel before a press becomes a drag.
    int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

private:
    enum class EventKind { Down, Move, Up, Cancel };
    struct PointerEvent {
        EventKind kind;
        int fingerId;
        Vector2 position;
    };

    Touch* Find(int fingerId);
    /// False when the event must wait for the next frame.
    bool Apply(const PointerEvent& event);

    std::vector<PointerEvent> _queue;
    std::vector<PointerEvent> _later;
    std::vector<int> _deferred;
    std::vector<Touch> _touches;
    Vector2 _mousePosition;
    Vector2 _scroll;
    Vector2 _pendingScroll;
    std::array<bool, KeyCount> _physical{};
    std::array<bool, KeyCount> _pressedSinceFrame{};
    std::array<bool, KeyCount> _held{};
    std::array<bool, KeyCount> _down{};
    int _escapePresses = 0;
    std::string _text;
    std::string _pendingText;
    bool _keyboardCaptured = false;
    ScreenMetrics _metrics;
    float _dpi = 96.0f;
    int _dragThreshold = 10;
};

} // namespace engine
