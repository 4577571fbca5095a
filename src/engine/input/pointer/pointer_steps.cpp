/*
 * Holds the state machine of a single pointer: cast, press or release, hover, drag. Callers keep
 * the PointerState and ClickMemory and pass them in; the steps themselves store nothing else. A
 * caller casts first, because Press reads the object under the pointer from the event data, and
 * calls Drag after Press, because Press chooses the drag target. Handlers run in the middle of a
 * step and may change the scene, so several references are read again after events are sent.
 */
#include "engine/input/pointer/pointer_steps.hpp"

#include "engine/input/pointer/event_system.hpp"
#include "engine/input/pointer/execute_events.hpp"

namespace engine {

namespace {

// Finds the nearest shared ancestor, counting the objects themselves: for a panel and a button
// inside it the result is the panel. Null when either is null or they lie in separate trees.
Transform* CommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b)
        return nullptr;
    for (Transform* t1 = &a->GetTransform(); t1; t1 = t1->Parent())
        for (Transform* t2 = &b->GetTransform(); t2; t2 = t2->Parent())
            if (t1 == t2)
                return t1;
    return nullptr;
}

} // namespace

void PointerSteps::Cast(const EventSystem& system, PointerEventData& e) {
    // Taking the first hit relies on the event system returning them sorted topmost first.
    auto hits = system.RaycastAll(e);
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

PointerState& PointerSteps::TouchPointer(const EventSystem& system, std::map<int, PointerState>& pointers,
                                         const Touch& touch, bool& pressed, bool& released) {
    auto [it, created] = pointers.try_emplace(touch.fingerId);
    PointerState& p = it->second;
    PointerEventData& e = p.data;
    e.used = false;
    e.pointerId = touch.fingerId;
    e.button = InputButton::Left;
    // A finger without stored state counts as pressed whatever its phase, so one whose start was
    // not seen still gets a proper press.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created)
        e.position = touch.position;
    // A press has no movement. Later frames measure from the last position: from (100, 50) to
    // (110, 50) gives (10, 0).
    e.delta = pressed ? Vector2{} : touch.position - e.position;
    e.position = touch.position;
    e.scrollDelta = {};
    // A cancelled touch points at nothing, so the release in Press finds no object under the
    // finger.
    if (touch.phase == TouchPhase::Canceled)
        e.pointerCurrentRaycast = RaycastResult{};
    else
        Cast(system, e);
    return p;
}

// Works along the parent chains. Moving from button A to button B in one panel sends exit to A and
// enter to B, while the panel, as common root, receives neither.
void PointerSteps::ExitAndEnter(PointerState& p, SceneObject* newEnter) {
    PointerEventData& e = p.data;
    if (!newEnter || !e.pointerEnter) {
        // The list is moved out first, so handlers run while the member is already empty and
        // cannot disturb the loop.
        auto hovered = std::move(p.hovered);
        p.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](auto& x) { x.OnPointerExit(e); });
        if (!newEnter) {
            e.pointerEnter = nullptr;
            return;
        }
    }
    if (e.pointerEnter.Get() == newEnter)
        return;
    // With no old object the root is null, and enter is sent all the way up to the topmost parent.
    Transform* root = CommonRoot(e.pointerEnter.Get(), newEnter);
    if (SceneObject* old = e.pointerEnter.Get()) {
        for (Transform* t = &old->GetTransform(); t && t != root; t = t->Parent()) {
            SceneObject* o = &t->Owner();
            ExecuteEvents::Execute<IPointerExitHandler>(o, [&](auto& x) { x.OnPointerExit(e); });
            // References that have become null are dropped along the way.
            std::erase_if(p.hovered, [&](const Ref<SceneObject>& h) { return h.Get() == o || !h; });
        }
    }
    e.pointerEnter = newEnter;
    for (Transform* t = &newEnter->GetTransform(); t && t != root; t = t->Parent()) {
        SceneObject* o = &t->Owner();
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](auto& x) { x.OnPointerEnter(e); });
        p.hovered.emplace_back(o);
    }
}

// Press and release may both be set in one frame; down is then sent before up. Click counts are
// kept in `memory`, which outlives a touch's state.
void PointerSteps::Press(EventSystem& system, PointerState& p, ClickMemory& memory, bool pressed,
                         bool released, PointerKind kind, double now) {
    PointerEventData& e = p.data;
    SceneObject* over = e.pointerCurrentRaycast.object.Get();

    if (pressed) {
        e.eligibleForClick = true;
        e.delta = {};
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        // The selection is cleared before down is sent, so a handler can select its own object in
        // response.
        if (system.CurrentSelectedGameObject() != over)
            system.SetSelectedGameObject(nullptr);
        if (kind == PointerKind::Touch) {
            ExitAndEnter(p, over);
            e.pointerEnter = over;
        }

        // The press belongs to whoever handles down, or failing that to the nearest click handler,
        // so an object that only handles clicks can still be clicked.
        SceneObject* target =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& x) { x.OnPointerDown(e); });
        if (!target)
            target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // The interval runs from press to press. A third quick press on the same target gives 3; a
        // slow one, another target or no target starts again at 1.
        if (target && memory.lastPress.Get() == target)
            e.clickCount =
                now - memory.clickTime < EventSystem::ClickRepeatSeconds ? memory.clickCount + 1 : 1;
        else
            e.clickCount = 1;
        memory.clickTime = now;
        memory.clickCount = e.clickCount;
        e.clickTime = now;
        e.pointerPress = target;
        e.rawPointerPress = over;
        e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (SceneObject* drag = e.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](auto& x) { x.OnInitializePotentialDrag(e); });
    }

    if (released) {
        SceneObject* press = e.pointerPress.Get();
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& x) { x.OnPointerUp(e); });
        // A click needs the release to lead to the same handler as the press. Drop is sent only
        // when no click was.
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (press && press == clickHandler && e.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](auto& x) { x.OnPointerClick(e); });
        else if (e.pointerDrag && e.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](auto& x) { x.OnDrop(e); });
        e.eligibleForClick = false;
        if (press)
            memory.lastPress = press;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
        // End-drag follows drop, and the drag fields are cleared after both, so a drop handler can
        // still read what is being dragged.
        if (SceneObject* drag = e.pointerDrag.Get(); drag && e.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& x) { x.OnEndDrag(e); });
        e.dragging = false;
        e.pointerDrag = nullptr;
        if (kind == PointerKind::Touch) {
            ExitAndEnter(p, nullptr);
        } else if (over != e.pointerEnter.Get()) {
            ExitAndEnter(p, nullptr);
            ExitAndEnter(p, over);
        }
    }
}

void PointerSteps::Drag(PointerState& p, float threshold, ClickMemory& memory) {
    PointerEventData& e = p.data;
    SceneObject* drag = e.pointerDrag.Get();
    if (!drag || e.delta.SqrLength() <= 0)
        return;
    if (!e.dragging) {
        // The distance is measured from the press, not per frame, so slow movement adds up. With a
        // threshold of 10, an offset of (6, 8) gives 100 >= 100 and starts the drag.
        if (!e.useDragThreshold || (e.pressPosition - e.position).SqrLength() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& x) { x.OnBeginDrag(e); });
            e.dragging = true;
        }
    }
    if (!e.dragging)
        return;
    // When another object takes the drag, such as a list around a pressed button, the button gets
    // its up event now and loses its click.
    if (SceneObject* press = e.pointerPress.Get(); press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& x) { x.OnPointerUp(e); });
        e.eligibleForClick = false;
        if (press)
            memory.lastPress = press;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have cleared or destroyed the target.
    if (SceneObject* d = e.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](auto& x) { x.OnDrag(e); });
}

} // namespace engine
