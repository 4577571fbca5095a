// The steps that turn one pointer's press, release, movement and drag into events. The event system's
// own processing and the pointer input modules share them, so a finger behaves the same whoever reads
// it.
//
// Cost: each step walks the hit object's components and parents (see ExecuteEvents); a cast asks
// every active raycaster of the world once.
#pragma once

#include "engine/input/input_source.hpp"
#include "engine/scene/object.hpp"
#include "engine/widgets/pointer_events.hpp"

#include <map>
#include <vector>

namespace engine {

class EventSystem;
class SceneObject;

/// One pointer's event data and the objects it has entered, outermost first.
struct PointerState {
    PointerEventData data;
    std::vector<Ref<SceneObject>> hovered;
};

/// What a pointer remembers from one press to the next, to count repeated clicks.
struct ClickMemory {
    Ref<SceneObject> lastPress;
    double clickTime = 0;
    int clickCount = 0;
};

namespace PointerSteps {

/// A touch enters its object when pressed and leaves everything when released; a mouse enters and
/// leaves as it moves, pressed or not.
enum class PointerKind : std::uint8_t { Touch, Mouse };

/// Sets the pointer's current raycast to the topmost hit under its position (none when nothing).
void Cast(const EventSystem& system, PointerEventData& e);

/// The state of a touch's pointer in `pointers`, updated for this frame and cast. `pressed` is set
/// when the touch began (or is new), `released` when it ended or was cancelled.
PointerState& TouchPointer(const EventSystem& system, std::map<int, PointerState>& pointers,
                           const Touch& touch, bool& pressed, bool& released);

/// Sends exit to what the pointer leaves and enter to what it now hovers, up to the common ancestor
/// of the old and the new object; with `newEnter` null it leaves everything.
void ExitAndEnter(PointerState& p, SceneObject* newEnter);

/// The press and release of one frame: down, click counting within `ClickRepeatSeconds` of `now`
/// (unscaled seconds), potential drag; then up, click or drop, end-drag and the exit of `kind`.
void Press(EventSystem& system, PointerState& p, ClickMemory& memory, bool pressed, bool released,
           PointerKind kind, double now);

/// Starts a drag once the pointer moved `threshold` pixels from its press, and sends drag while it moves.
void Drag(PointerState& p, float threshold, ClickMemory& memory);

} // namespace PointerSteps

} // namespace engine
