/*
 * Collects pointer, key, text and wheel events between frames and turns them into a fixed state
 * once per `BeginFrame`, which the getters then read. Pointer events wait in one queue that
 * `Apply` plays into the touch list; an event it refuses stays queued for the next frame. Keys are
 * latched, so a press shorter than a frame is still seen.
 */
#include "engine/input/input.hpp"

#include "runtime/errors.hpp"

#include <algorithm>

namespace engine {

namespace {
std::size_t Slot(Key key) {
    return static_cast<std::size_t>(key);
}
bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
} // namespace

Vector2 ScreenMetrics::WindowToPixels(float x, float y) const {
    // An unknown window size scales by 1 instead of dividing by zero. With an 800 by 600 window on
    // 1600 by 1200 pixels, (100, 50) becomes (200, 1100), since y is flipped to point up.
    float sx = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
    float sy = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
    return {x * sx, static_cast<float>(pixelHeight) - y * sy};
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw runtime::IndexOutOfRangeException("Touch index " + std::to_string(index) + " is outside 0.." +
                                                std::to_string(TouchCount() - 1));
    return _touches[static_cast<std::size_t>(index)];
}

// While the keyboard is captured, this and `GetKeyDown` answer false; `CapturedKeyDown` still sees
// the press.
bool Input::GetKey(Key key) const {
    return !_keyboardCaptured && _held.at(Slot(key));
}

bool Input::GetKeyDown(Key key) const {
    return !_keyboardCaptured && _down.at(Slot(key));
}

bool Input::CapturedKeyDown(Key key) const {
    return _down.at(Slot(key));
}

void Input::TextInput(std::string_view utf8) {
    _pendingText += utf8;
}

void Input::PointerDown(int fingerId, Vector2 position) {
    _queue.push_back({EventKind::Down, fingerId, position});
}
void Input::PointerMove(int fingerId, Vector2 position) {
    _queue.push_back({EventKind::Move, fingerId, position});
}
void Input::PointerUp(int fingerId, Vector2 position) {
    _queue.push_back({EventKind::Up, fingerId, position});
}
void Input::PointerCancel(int fingerId) {
    _queue.push_back({EventKind::Cancel, fingerId, {}});
}

// Both events are queued at once, yet the touch lasts two frames, because `Apply` holds the lift
// back after a fresh press.
void Input::Tap(int fingerId, Vector2 position) {
    PointerDown(fingerId, position);
    PointerUp(fingerId, position);
}

void Input::CancelAll() {
    // Fingers already down, and fingers whose press is still queued.
    std::vector<int> fingers;
    for (const Touch& t : _touches)
        if (!IsOver(t.phase))
            fingers.push_back(t.fingerId);
    for (const PointerEvent& e : _queue)
        if (e.kind == EventKind::Down &&
            std::find(fingers.begin(), fingers.end(), e.fingerId) == fingers.end())
            fingers.push_back(e.fingerId);
    // The cancels join the end of the queue, so they take effect after the presses already waiting
    // there.
    for (int id : fingers)
        PointerCancel(id);
    // Key releases may be missed while the app is away. A press made since the last frame still
    // shows for one frame.
    _physical.fill(false);
}

void Input::KeyDown(Key key) {
    // Escape is counted rather than held, so two quick presses are delivered in two separate
    // frames.
    if (key == Key::Escape) {
        ++_escapePresses;
        return;
    }
    _physical.at(Slot(key)) = true;
    _pressedSinceFrame.at(Slot(key)) = true;
}

void Input::KeyUp(Key key) {
    if (key != Key::Escape)
        _physical.at(Slot(key)) = false;
}

Touch* Input::Find(int fingerId) {
    for (Touch& t : _touches)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

// Returns false when the event must wait for the next frame, true when it was applied or dropped.
// Moves and lifts of an unknown or finished finger are dropped, as is a second press of one still
// down.
bool Input::Apply(const PointerEvent& e) {
    Touch* t = Find(e.fingerId);
    switch (e.kind) {
    case EventKind::Down:
        if (t)
            return !IsOver(t->phase); // pressed again after a release in this frame: next frame
        _touches.push_back(
            {e.fingerId, e.position, {}, TouchPhase::Began, e.position, 0, 1, TouchType::Direct});
        return true;
    case EventKind::Move:
        if (!t || IsOver(t->phase))
            return true;
        // In its first frame a touch keeps the phase Began and a zero delta, and only its position
        // follows. Later moves add up: steps of 3 and 4 pixels in one frame give 7.
        if (t->phase != TouchPhase::Began) {
            t->deltaPosition += e.position - t->position;
            if (!(e.position == t->position))
                t->phase = TouchPhase::Moved;
        }
        t->position = e.position;
        return true;
    case EventKind::Up:
    case EventKind::Cancel:
        if (!t || IsOver(t->phase))
            return true;
        if (t->phase == TouchPhase::Began)
            return false; // let the press be seen for one frame first
        if (e.kind == EventKind::Up) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Ended;
        } else {
            t->phase = TouchPhase::Canceled;
        }
        return true;
    }
    return true;
}

void Input::BeginFrame() {
    // Finished touches were visible for a frame and go first, which lets a waiting press of the
    // same finger begin below.
    std::erase_if(_touches, [](const Touch& t) { return IsOver(t.phase); });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    _later.clear();
    _deferred.clear();
    for (const PointerEvent& e : _queue) {
        // Once one event of a finger waits, its later ones wait too, which keeps their order. Two
        // taps queued together take four frames: Began, Ended, Began, Ended.
        bool waits = std::find(_deferred.begin(), _deferred.end(), e.fingerId) != _deferred.end();
        if (!waits && Apply(e))
            continue;
        if (!waits)
            _deferred.push_back(e.fingerId);
        _later.push_back(e);
    }
    _queue.swap(_later);

    _scroll = _pendingScroll;
    _pendingScroll = {};
    _text.swap(_pendingText);
    _pendingText.clear();

    for (std::size_t k = 0; k < KeyCount; ++k) {
        // A key pressed and released between two frames counts as held for this one.
        _held[k] = _physical[k] || _pressedSinceFrame[k];
        _down[k] = _pressedSinceFrame[k];
        _pressedSinceFrame[k] = false;
    }
    // One counted press is used up per frame, and Escape reads as both down and held for just that
    // frame.
    bool back = _escapePresses > 0;
    if (back)
        --_escapePresses;
    _held[Slot(Key::Escape)] = back;
    _down[Slot(Key::Escape)] = back;
}

} // namespace engine
