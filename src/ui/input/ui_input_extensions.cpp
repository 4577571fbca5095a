/*
 * Answers touch-phase questions and classifies pointers against the interface.
 * `IsPointerOverUIObject` builds on `IsPointerOverUISceneObject`, first without an id and then
 * touch by touch. Nothing is stored between calls, so the answers hold only for the input state at
 * the time of the call.
 */
#include "ui/input/ui_input_extensions.hpp"

#include "engine/input/input_source.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "ui/input/ui_click_filter.hpp"

namespace ui::UiInputExtensions {

namespace {
// Stops at the first touch whose phase matches; no touches gives false.
template <typename Pred>
bool AnyTouch(const engine::IInputSource& input, Pred pred) {
    for (int i = 0; i < input.TouchCount(); ++i)
        if (pred(input.GetTouch(i).phase))
            return true;
    return false;
}
} // namespace

bool IsAnyClickPresent(const engine::IInputSource& input) {
    return AnyTouch(input, [](engine::TouchPhase p) { return p == engine::TouchPhase::Ended; });
}

bool IsUserAnytherePressed(const engine::IInputSource& input) {
    return AnyTouch(input, [](engine::TouchPhase p) {
        return p == engine::TouchPhase::Began || p == engine::TouchPhase::Moved;
    });
}

bool IsMouseDownOrTouchBegan(const engine::IInputSource& input) {
    return AnyTouch(input, [](engine::TouchPhase p) { return p == engine::TouchPhase::Began; });
}

PointerOverUIResult IsPointerOverUISceneObject(const engine::EventSystem& events, bool hitOnlyFilter,
                                               std::optional<int> pointerId) {
    // The event system's plain answer comes first; the costlier raycast runs only when the filter
    // matters and the pointer is over something.
    bool over = events.IsPointerOverGameObject(pointerId.value_or(-1));
    if (!hitOnlyFilter)
        return over ? PointerOverUIResult::OnUI : PointerOverUIResult::PassUI;
    if (!over)
        return PointerOverUIResult::PassUI;
    engine::PointerEventData e;
    e.pointerId = -1;
    const engine::IInputSource* input = events.InputSource();
    // The mouse position is the fallback; a touch found below replaces both id and position.
    if (input)
        e.position = input->MousePosition();
    // The pointer id doubles as an index into this frame's touches.
    if (input && pointerId && *pointerId >= 0 && *pointerId < input->TouchCount()) {
        e.pointerId = *pointerId;
        e.position = input->GetTouch(*pointerId).position;
    }
    // One marked object anywhere among the hits is enough, even behind unmarked ones. Hits whose
    // object is gone are skipped.
    for (const engine::RaycastResult& hit : events.RaycastAll(e))
        if (auto* object = hit.object.Get(); object && object->GetComponent<UIClickFilter>())
            return PointerOverUIResult::OnUI;
    return PointerOverUIResult::OnFilteredUI;
}

PointerOverUIResult IsPointerOverUIObject(const engine::EventSystem& events, bool hitOnlyFilter,
                                          std::optional<int> pointerId) {
    // This first test ignores `pointerId`, which narrows only the touch loop below.
    PointerOverUIResult r = IsPointerOverUISceneObject(events, hitOnlyFilter, std::nullopt);
    if (r != PointerOverUIResult::PassUI)
        return r;
    const engine::IInputSource* input = events.InputSource();
    if (!input || input->TouchCount() == 0)
        return PointerOverUIResult::PassUI;
    for (int i = 0; i < input->TouchCount(); ++i) {
        engine::Touch touch = input->GetTouch(i);
        if (pointerId && *pointerId != touch.fingerId)
            continue;
        r = IsPointerOverUISceneObject(events, hitOnlyFilter, touch.fingerId);
        // A touch that is over the interface but did not begin this frame is passed over. With
        // finger 0 moving and finger 1 beginning, both over it, finger 1 supplies the result.
        if (r != PointerOverUIResult::PassUI && touch.phase == engine::TouchPhase::Began)
            return r;
    }
    return PointerOverUIResult::PassUI;
}

} // namespace ui::UiInputExtensions
