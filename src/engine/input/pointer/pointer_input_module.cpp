/*
 * Turns raw mouse, touch and axis input into events on scene objects. UpdateModule samples the
 * mouse position, ShouldActivateModule judges from those samples and from buttons whether to take
 * over, and Process does the work of a frame. Keyboard-style events go to the event system's
 * selected object. Pointer events go through PointerSteps, which works on a PointerState per
 * finger or mouse button held here. Click memories sit in a separate map, so repeated taps can be
 * counted although a finger's state is erased on release.
 */
#include "engine/input/pointer/pointer_input_module.hpp"

#include "engine/input/pointer/event_system.hpp"
#include "engine/input/pointer/execute_events.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"

#include <cmath>

namespace engine {

namespace {

// The tolerance is absolute, which suits the comparisons with zero made here. It would be too
// strict for large values.
bool Approximately(float a, float b) {
    return std::abs(a - b) < 1e-6f;
}

bool ApproximatelyZero(Vector2 v) {
    return Approximately(v.x, 0) && Approximately(v.y, 0);
}

// Lengths are compared squared to spare a square root. With a dead zone of 0.6, (0.5, 0.3) gives
// 0.34 < 0.36 and so None, while (0.7, 0.2) gives Right. A perfect diagonal such as (0.7, 0.7)
// fails the strict comparison and counts as vertical, here Up.
MoveDirection DetermineMoveDirection(Vector2 v, float deadZone) {
    if (v.SqrLength() < deadZone * deadZone)
        return MoveDirection::None;
    if (std::abs(v.x) > std::abs(v.y))
        return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

constexpr float MoveDeadZone = 0.6f;

} // namespace

double PointerInputModule::Now() const {
    return GetWorld().GetTime().unscaledTime;
}

void PointerInputModule::UpdateModule() {
    // The old position must be saved before the new one is read, because ShouldActivateModule
    // takes their difference as mouse movement. Without an input source both end up equal, which
    // reads as no movement.
    _lastMousePosition = _mousePosition;
    if (IInputSource* input = Input())
        _mousePosition = input->MousePosition();
}

bool PointerInputModule::IsModuleSupported() const {
    IInputSource* input = Input();
    return forceModuleActive || (input && (input->MousePresent() || input->TouchSupported()));
}

bool PointerInputModule::ShouldActivateModule() const {
    if (!BaseInputModule::ShouldActivateModule())
        return false;
    IInputSource* input = Input();
    // Any single sign of use is enough. The movement test relies on the two positions stored by
    // UpdateModule, so that method has to run while the module is still inactive for a moving
    // mouse to wake it.
    return forceModuleActive || input->GetButtonDown(submitButton) || input->GetButtonDown(cancelButton) ||
           !Approximately(input->GetAxisRaw(horizontalAxis), 0) ||
           !Approximately(input->GetAxisRaw(verticalAxis), 0) ||
           (_mousePosition - _lastMousePosition).SqrLength() > 0 || input->GetMouseButtonDown(0) ||
           input->TouchCount() > 0;
}

void PointerInputModule::ActivateModule() {
    BaseInputModule::ActivateModule();
    if (IInputSource* input = Input()) {
        // Both positions start equal, so a jump made before activation is not taken for movement.
        _mousePosition = input->MousePosition();
        _lastMousePosition = _mousePosition;
    }
    if (EventSystem* system = GetEventSystem()) {
        SceneObject* toSelect = system->CurrentSelectedGameObject();
        // An existing selection is kept, and the configured first object is only the fallback. It
        // is set again even when unchanged.
        if (!toSelect)
            toSelect = system->firstSelectedGameObject.Get();
        system->SetSelectedGameObject(toSelect);
    }
}

void PointerInputModule::DeactivateModule() {
    BaseInputModule::DeactivateModule();
    if (EventSystem* system = GetEventSystem())
        system->SetSelectedGameObject(nullptr);
}

const PointerEventData* PointerInputModule::PointerData(int pointerId) const {
    // Mouse ids run downwards from -1 to -3, so the array index is -1 minus the id: -3 gives index
    // 2. The result is null until ProcessMouseEvent has run once, and for a finger that is not
    // down.
    if (pointerId <= MouseLeftId && pointerId >= MouseMiddleId)
        return _mouseKnown ? &_mouse[static_cast<std::size_t>(MouseLeftId - pointerId)].data : nullptr;
    auto it = _touches.find(pointerId);
    return it == _touches.end() ? nullptr : &it->second.data;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == -1) { // any pointer, the left mouse button among them
        for (const auto& [id, p] : _touches)
            if (p.data.pointerEnter)
                return true;
        // Slot 0 is the left button, whose state carries the hover that ProcessMouseEvent updates
        // each time it runs.
        return _mouseKnown && static_cast<bool>(_mouse[0].data.pointerEnter);
    }
    const PointerEventData* data = PointerData(pointerId);
    return data && data->pointerEnter;
}

void PointerInputModule::Process() {
    EventSystem* system = GetEventSystem();
    IInputSource* input = Input();
    if (!system || !input)
        return;
    // Each step runs only if the previous one left its event unused, so a text field that uses the
    // update event, for example, keeps the same key press from also moving the selection or
    // submitting.
    bool used = SendUpdateEventToSelectedObject();
    if (system->sendNavigationEvents) {
        if (!used)
            used = SendMoveEventToSelectedObject();
        if (!used)
            SendSubmitEventToSelectedObject();
    }
    // Touches are handled first, and the mouse is skipped in a frame that has any, so one finger
    // is not processed a second time as a mouse.
    if (!ProcessTouchEvents() && input->MousePresent())
        ProcessMouseEvent();
}

bool PointerInputModule::SendUpdateEventToSelectedObject() {
    SceneObject* selected = GetEventSystem()->CurrentSelectedGameObject();
    if (!selected)
        return false;
    BaseEventData e;
    e.selectedObject = selected;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](auto& h) { h.OnUpdateSelected(e); });
    return e.used;
}

// Reads both axes, and on the frame an axis button goes down snaps a non-zero value to -1 or 1. A
// smoothed axis that has only reached 0.2 would otherwise fall inside the 0.6 dead zone, and the
// first press would be lost.
Vector2 PointerInputModule::GetRawMoveVector() const {
    IInputSource* input = Input();
    Vector2 move{input->GetAxisRaw(horizontalAxis), input->GetAxisRaw(verticalAxis)};
    if (input->GetButtonDown(horizontalAxis)) {
        if (move.x < 0)
            move.x = -1;
        if (move.x > 0)
            move.x = 1;
    }
    if (input->GetButtonDown(verticalAxis)) {
        if (move.y < 0)
            move.y = -1;
        if (move.y > 0)
            move.y = 1;
    }
    return move;
}

// Sends a move at once on a fresh button press and otherwise at a limited rate. With the defaults,
// a held direction moves at 0 s, again after 0.5 s, and then every 0.1 s. Returns true only if a
// handler used the event.
bool PointerInputModule::SendMoveEventToSelectedObject() {
    const float time = static_cast<float>(Now());
    const Vector2 movement = GetRawMoveVector();
    if (ApproximatelyZero(movement)) {
        // Letting go ends the run of repeats, so the next push starts counting from one again.
        _consecutiveMoveCount = 0;
        return false;
    }
    IInputSource* input = Input();
    // A positive dot product means the directions differ by less than 90 degrees. Turning further
    // than that skips the long delay and waits only for the normal interval.
    const bool similarDir = Dot(movement, _lastMoveVector) > 0;
    bool allow = input->GetButtonDown(horizontalAxis) || input->GetButtonDown(verticalAxis);
    if (!allow) {
        if (similarDir && _consecutiveMoveCount == 1)
            allow = time > _prevActionTime + repeatDelay;
        else
            allow = time > _prevActionTime + 1.0f / inputActionsPerSecond;
    }
    if (!allow)
        return false;

    EventSystem* system = GetEventSystem();
    AxisEventData e;
    e.selectedObject = system->CurrentSelectedGameObject();
    e.moveVector = movement;
    e.moveDir = DetermineMoveDirection(movement, MoveDeadZone);
    // A push inside the dead zone resets the count but leaves the time and last direction alone,
    // so it does not hold back the next real move.
    if (e.moveDir == MoveDirection::None) {
        _consecutiveMoveCount = 0;
    } else {
        ExecuteEvents::Execute<IMoveHandler>(system->CurrentSelectedGameObject(),
                                             [&](auto& h) { h.OnMove(e); });
        // After a reset the count is 0, so a move in the old direction gives 1 and brings
        // `repeatDelay` into force again.
        _consecutiveMoveCount = similarDir ? _consecutiveMoveCount + 1 : 1;
        _prevActionTime = time;
        _lastMoveVector = movement;
    }
    return e.used;
}

bool PointerInputModule::SendSubmitEventToSelectedObject() {
    SceneObject* selected = GetEventSystem()->CurrentSelectedGameObject();
    if (!selected)
        return false;
    IInputSource* input = Input();
    BaseEventData e;
    e.selectedObject = selected;
    // Both buttons may go down in one frame. Both handlers then receive the same event object, so
    // `used` reports on either.
    if (input->GetButtonDown(submitButton))
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&](auto& h) { h.OnSubmit(e); });
    if (input->GetButtonDown(cancelButton))
        ExecuteEvents::Execute<ICancelHandler>(selected, [&](auto& h) { h.OnCancel(e); });
    return e.used;
}

bool PointerInputModule::ProcessTouchEvents() {
    EventSystem& system = *GetEventSystem();
    IInputSource& input = *Input();
    const float threshold = static_cast<float>(system.DragThreshold());
    const int count = input.TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = input.GetTouch(i);
        if (touch.type == TouchType::Indirect)
            continue;
        bool pressed = false, released = false;
        PointerState& p = PointerSteps::TouchPointer(system, _touches, touch, pressed, released);
        ClickMemory& memory = Memory(touch.fingerId);
        PointerSteps::Press(system, p, memory, pressed, released, PointerSteps::PointerKind::Touch, Now());
        // Erasing must come last, since `p` refers into the map. The finger's next press starts
        // with a new PointerState.
        if (released) {
            _touches.erase(touch.fingerId);
        } else {
            PointerSteps::ExitAndEnter(p, p.data.pointerCurrentRaycast.object.Get());
            PointerSteps::Drag(p, threshold, memory);
        }
    }
    // Indirect touches count here although the loop skips them, so they too suppress the mouse for
    // this frame.
    return count > 0;
}

void PointerInputModule::ProcessMouseEvent() {
    EventSystem& system = *GetEventSystem();
    IInputSource& input = *Input();
    const float threshold = static_cast<float>(system.DragThreshold());

    PointerState& left = _mouse[0];
    PointerEventData& l = left.data;
    const Vector2 position = input.MousePosition();
    // The first sample has no predecessor. Seeding the position makes the first delta zero instead
    // of a jump from the default position.
    if (!_mouseKnown) {
        l.position = position;
        _mouseKnown = true;
    }
    l.used = false;
    l.pointerId = MouseLeftId;
    l.button = InputButton::Left;
    // The delta needs the old position, so it is taken before the position is overwritten.
    l.delta = position - l.position;
    l.position = position;
    l.scrollDelta = input.MouseScrollDelta();
    PointerSteps::Cast(system, l);
    // The other two buttons share the left button's position and hit, so the scene is cast into
    // once per frame. Ids follow from the index: b = 2 gives -3, the middle button.
    for (int b = 1; b < 3; ++b) {
        PointerEventData& d = _mouse[static_cast<std::size_t>(b)].data;
        d.used = false;
        d.pointerId = MouseLeftId - b;
        d.button = b == 1 ? InputButton::Right : InputButton::Middle;
        d.position = l.position;
        d.delta = l.delta;
        d.scrollDelta = l.scrollDelta;
        d.pointerCurrentRaycast = l.pointerCurrentRaycast;
    }
    _focused = l.pointerCurrentRaycast.object;

    for (int b = 0; b < 3; ++b) {
        PointerState& p = _mouse[static_cast<std::size_t>(b)];
        ClickMemory& memory = Memory(p.data.pointerId);
        PointerSteps::Press(system, p, memory, input.GetMouseButtonDown(b), input.GetMouseButtonUp(b),
                            PointerSteps::PointerKind::Mouse, Now());
        // Runs after Press and before Drag, so a drag event already sees the hover of this frame.
        if (b == 0)
            PointerSteps::ExitAndEnter(p, p.data.pointerCurrentRaycast.object.Get());
        PointerSteps::Drag(p, threshold, memory);
    }

    if (!ApproximatelyZero(l.scrollDelta)) {
        SceneObject* over = l.pointerCurrentRaycast.object.Get();
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](auto& h) { h.OnScroll(l); });
    }
}

void PointerInputModule::Reflect(runtime::ClassBuilder<PointerInputModule>& t) {
    // Only the settings are registered. Timers, pointer states and click memories are left out.
    t.Field("horizontalAxis", &PointerInputModule::horizontalAxis)
        .Field("verticalAxis", &PointerInputModule::verticalAxis)
        .Field("submitButton", &PointerInputModule::submitButton)
        .Field("cancelButton", &PointerInputModule::cancelButton)
        .Field("inputActionsPerSecond", &PointerInputModule::inputActionsPerSecond)
        .Field("repeatDelay", &PointerInputModule::repeatDelay)
        .Field("forceModuleActive", &PointerInputModule::forceModuleActive);
}

} // namespace engine
