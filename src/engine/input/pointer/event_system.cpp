#include "engine/input/pointer/event_system.hpp"

#include "engine/input/input.hpp"
#include "engine/input/pointer/execute_events.hpp"
#include "engine/input/pointer/raycaster.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool ApproximatelyZero(Vector2 v) {
    return std::abs(v.x) < 1e-6f && std::abs(v.y) < 1e-6f;
}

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

bool RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortPriority != b.sortPriority)
        return a.sortPriority > b.sortPriority;
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth)
        return a.depth > b.depth;
    return a.distance < b.distance;
}

int EventSystem::DragThreshold() const {
    if (auto* device = dynamic_cast<const Input*>(_source))
        return device->DragThreshold();
    return pixelDragThreshold;
}

namespace {
/// The enabled event systems of one world, in the order they were enabled.
struct EnabledEventSystems {
    std::vector<EventSystem*> systems;
};
} // namespace

EventSystem* EventSystem::Current(const World& world) {
    // Extension makes the per-world list on first use; asking for it changes nothing a caller sees.
    auto& enabled = const_cast<World&>(world).Extension<EnabledEventSystems>();
    return enabled.systems.empty() ? nullptr : enabled.systems.front();
}

void EventSystem::OnEnable() {
    GetWorld().Extension<EnabledEventSystems>().systems.push_back(this);
}

double EventSystem::Now() const {
    return GetWorld().GetTime().unscaledTime;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& e) const {
    std::vector<RaycastResult> results;
    for (auto* caster : GetWorld().FindObjectsOfType<BaseRaycaster>()) {
        if (!caster->IsActiveAndEnabled())
            continue;
        const std::size_t first = results.size();
        caster->Raycast(e, results);
        for (std::size_t i = first; i < results.size(); ++i)
            results[i].sortPriority = caster->SortPriority();
    }
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
    return results;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (auto& [id, p] : _pointers)
        if ((pointerId < 0 || id == pointerId) && p.data.pointerEnter)
            return true;
    if (!_source)
        return false;
    // Not processed yet this frame (or never pressed): look under the pointer now.
    PointerEventData probe;
    probe.pointerId = pointerId;
    probe.position = _source->MousePosition();
    for (int i = 0; i < _source->TouchCount(); ++i) {
        Touch t = _source->GetTouch(i);
        if (t.fingerId == pointerId || (pointerId < 0 && i == 0)) {
            probe.position = t.position;
            break;
        }
    }
    return !RaycastAll(probe).empty();
}

void EventSystem::Cast(PointerEventData& e) {
    _scratch = RaycastAll(e);
    e.pointerCurrentRaycast = _scratch.empty() ? RaycastResult{} : _scratch.front();
}

EventSystem::Pointer& EventSystem::GetPointer(const Touch& touch, bool& pressed, bool& released) {
    auto [it, created] = _pointers.try_emplace(touch.fingerId);
    Pointer& p = it->second;
    PointerEventData& e = p.data;
    e.used = false;
    e.pointerId = touch.fingerId;
    e.button = InputButton::Left;
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created)
        e.position = touch.position;
    e.delta = pressed ? Vector2{} : touch.position - e.position;
    e.position = touch.position;
    e.scrollDelta = {};
    if (touch.phase == TouchPhase::Canceled)
        e.pointerCurrentRaycast = RaycastResult{};
    else
        Cast(e);
    return p;
}

void EventSystem::ExitAndEnter(Pointer& p, SceneObject* newEnter) {
    PointerEventData& e = p.data;
    if (!newEnter || !e.pointerEnter) {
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
    Transform* root = CommonRoot(e.pointerEnter.Get(), newEnter);
    if (SceneObject* old = e.pointerEnter.Get()) {
        for (Transform* t = &old->GetTransform(); t && t != root; t = t->Parent()) {
            SceneObject* o = &t->Owner();
            ExecuteEvents::Execute<IPointerExitHandler>(o, [&](auto& x) { x.OnPointerExit(e); });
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

void EventSystem::ProcessPress(Pointer& p, bool pressed, bool released) {
    PointerEventData& e = p.data;
    SceneObject* over = e.pointerCurrentRaycast.object.Get();
    ClickMemory& memory = _clicks[e.pointerId];

    if (pressed) {
        e.eligibleForClick = true;
        e.delta = {};
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        if (_selected.Get() != over)
            _selected = nullptr;
        ExitAndEnter(p, over);
        e.pointerEnter = over;

        SceneObject* target =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& x) { x.OnPointerDown(e); });
        if (!target)
            target = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const double now = Now();
        if (target && memory.lastPress.Get() == target)
            e.clickCount = now - memory.clickTime < ClickRepeatSeconds ? memory.clickCount + 1 : 1;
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
        if (SceneObject* drag = e.pointerDrag.Get(); drag && e.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& x) { x.OnEndDrag(e); });
        e.dragging = false;
        e.pointerDrag = nullptr;
        ExitAndEnter(p, nullptr);
    }
}

void EventSystem::ProcessMove(Pointer& p) {
    ExitAndEnter(p, p.data.pointerCurrentRaycast.object.Get());
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& e = p.data;
    SceneObject* drag = e.pointerDrag.Get();
    if (!drag || e.delta.SqrLength() <= 0)
        return;
    if (!e.dragging) {
        const float threshold = static_cast<float>(DragThreshold());
        if (!e.useDragThreshold || (e.pressPosition - e.position).SqrLength() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& x) { x.OnBeginDrag(e); });
            e.dragging = true;
        }
    }
    if (!e.dragging)
        return;
    if (SceneObject* press = e.pointerPress.Get(); press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& x) { x.OnPointerUp(e); });
        e.eligibleForClick = false;
        if (press)
            _clicks[e.pointerId].lastPress = press;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    if (SceneObject* d = e.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](auto& x) { x.OnDrag(e); });
}

void EventSystem::ProcessScroll() {
    Vector2 wheel = _source->MouseScrollDelta();
    if (ApproximatelyZero(wheel))
        return;
    PointerEventData e;
    e.pointerId = 0;
    e.position = _source->MousePosition();
    e.scrollDelta = wheel;
    Cast(e);
    SceneObject* over = e.pointerCurrentRaycast.object.Get();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](auto& x) { x.OnScroll(e); });
}

void EventSystem::Process() {
    if (!_source)
        return;
    const int count = _source->TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = _source->GetTouch(i);
        bool pressed = false, released = false;
        Pointer& p = GetPointer(touch, pressed, released);
        ProcessPress(p, pressed, released);
        if (!released) {
            ProcessMove(p);
            ProcessDrag(p);
        } else {
            _pointers.erase(touch.fingerId);
        }
    }
    // Fingers that vanished without an end (the source was swapped or cleared): forget them quietly.
    if (static_cast<int>(_pointers.size()) > count)
        std::erase_if(_pointers, [&](const auto& entry) {
            for (int i = 0; i < count; ++i)
                if (_source->GetTouch(i).fingerId == entry.first)
                    return false;
            return true;
        });
    if (count == 0)
        ProcessScroll();
}

void EventSystem::OnDisable() {
    std::erase(GetWorld().Extension<EnabledEventSystems>().systems, this);
    _pointers.clear();
    _selected = nullptr;
}

void EventSystem::Reflect(runtime::ClassBuilder<EventSystem>& t) {
    t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

} // namespace engine
