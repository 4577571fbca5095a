/*
 * Runs one frame of pointer input, either through the chosen input module or, when there is none,
 * through the system's own touch loop. That loop keeps state per finger between frames and hands
 * each touch to PointerSteps; RaycastAll merges and sorts what the active raycasters hit. Pointer
 * queries go to the current module first, because the system's own state is cleared when a module
 * takes over. Enabled systems stand in a list stored with the world, which OnEnable and OnDisable
 * maintain.
 */
#include "engine/input/pointer/event_system.hpp"

#include "engine/input/input.hpp"
#include "engine/input/pointer/base_input_module.hpp"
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

} // namespace

// Orders hits topmost first, each key deciding only when the earlier ones tie: a hit with
// sortPriority 1 at distance 50 comes before one with sortPriority 0 at distance 2.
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
    // With a null source the cast yields null, so the field's value applies.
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
    // Taking the front means a system enabled later becomes current only once the earlier ones are
    // disabled.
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
        // Raycasters append to one shared list, so only entries from this index on get this
        // caster's priority; with two hits already there, stamping starts at index 2.
        const std::size_t first = results.size();
        caster->Raycast(e, results);
        for (std::size_t i = first; i < results.size(); ++i)
            results[i].sortPriority = caster->SortPriority();
    }
    // The sort is stable, so hits that tie on every key keep the order in which they were
    // appended.
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
    return results;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    if (BaseInputModule* module = _module.Get())
        return module->PointerData(pointerId);
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (BaseInputModule* module = _module.Get())
        return module->IsPointerOverGameObject(pointerId);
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
        // Pointer -1 takes the first touch; an id that no touch has leaves the mouse position in
        // place.
        if (t.fingerId == pointerId || (pointerId < 0 && i == 0)) {
            probe.position = t.position;
            break;
        }
    }
    return !RaycastAll(probe).empty();
}

bool EventSystem::RunModules() {
    // Held as Ref because UpdateModule may destroy a module; each later pass asks Get again and
    // skips one that is gone.
    std::vector<Ref<BaseInputModule>> modules;
    for (auto* m : Owner().GetComponents<BaseInputModule>())
        if (m->IsActiveAndEnabled())
            modules.emplace_back(m);
    for (auto& m : modules)
        if (auto* module = m.Get())
            module->UpdateModule();

    BaseInputModule* chosen = nullptr;
    for (auto& m : modules)
        if (auto* module = m.Get(); module && module->IsForced() && module->IsModuleSupported()) {
            chosen = module;
            break;
        }
    if (!chosen)
        for (auto& m : modules)
            if (auto* module = m.Get();
                module && module->IsModuleSupported() && module->ShouldActivateModule()) {
                chosen = module;
                break;
            }
    if (!chosen)
        if (auto* current = _module.Get(); current && current->IsActiveAndEnabled())
            chosen = current; // nothing wants to run: the current module stays

    // A null choice also counts as a change: a disabled current module is deactivated, and
    // returning false hands the frame to ProcessOwn.
    if (chosen != _module.Get()) {
        if (auto* old = _module.Get())
            old->DeactivateModule();
        _module = chosen;
        if (chosen) {
            // The system's own pointers would go stale while a module processes, so tracking
            // starts anew if the system takes over again.
            _pointers.clear();
            chosen->ActivateModule();
        }
    }
    if (auto* module = _module.Get()) {
        module->Process();
        return true;
    }
    return false;
}

void EventSystem::ProcessScroll() {
    Vector2 wheel = _source->MouseScrollDelta();
    if (ApproximatelyZero(wheel))
        return;
    PointerEventData e;
    e.pointerId = 0;
    e.position = _source->MousePosition();
    e.scrollDelta = wheel;
    // The cast must come first, as it fills pointerCurrentRaycast, from which the scroll target is
    // read.
    PointerSteps::Cast(*this, e);
    SceneObject* over = e.pointerCurrentRaycast.object.Get();
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](auto& x) { x.OnScroll(e); });
}

void EventSystem::Process() {
    // Modules run before the source is checked, since a module with an override can work while
    // _source is null.
    if (RunModules())
        return;
    if (_source)
        ProcessOwn();
}

void EventSystem::ProcessOwn() {
    const int count = _source->TouchCount();
    const float threshold = static_cast<float>(DragThreshold());
    for (int i = 0; i < count; ++i) {
        const Touch touch = _source->GetTouch(i);
        bool pressed = false, released = false;
        PointerState& p = PointerSteps::TouchPointer(*this, _pointers, touch, pressed, released);
        // Kept apart from the pointer, which is erased on release, so the next tap of the same
        // finger can still count as a repeat.
        ClickMemory& memory = _clicks[touch.fingerId];
        PointerSteps::Press(*this, p, memory, pressed, released, PointerSteps::PointerKind::Touch, Now());
        if (!released) {
            PointerSteps::ExitAndEnter(p, p.data.pointerCurrentRaycast.object.Get());
            PointerSteps::Drag(p, threshold, memory);
        } else {
            _pointers.erase(touch.fingerId);
        }
    }
    // Fingers that vanished without an end (the source was swapped or cleared): forget them quietly.
    if (static_cast<int>(_pointers.size()) > count)
        std::erase_if(_pointers, [&](const auto& entry) {
            // With fingers 0 and 1 tracked and only 1 reported, 0 finds no match and is erased.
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
    if (auto* module = _module.Get())
        module->DeactivateModule();
    _module = nullptr;
    _pointers.clear();
    _selected = nullptr;
}

void EventSystem::Reflect(runtime::ClassBuilder<EventSystem>& t) {
    t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    t.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}

} // namespace engine
