// The pointer event system of a world: once per frame (its Update) it reads an input source, casts
// every pointer through the world's raycasters and sends the pointer events to the behaviours under
// it. Put one on an object of the scene and give it an input source; without one it does nothing.
//
// Pointers are the touches of the source; the left mouse button arrives as touch 0 while it is held,
// so a mouse acts like a finger: enter and exit happen only while pressed. With no touch at all the
// wheel scrolls whatever lies under the mouse.
//
// Per touch and frame, in this order:
//   press    (touch began): enter the pressed object, send pointer-down up the hierarchy (the press
//            target is the object that took it, else the nearest click handler), count clicks on the
//            same target within 0.3 s of unscaled time, and offer the press to the nearest drag
//            handler (initialize-potential-drag);
//   release  (touch ended or cancelled): pointer-up to the press target; a click when the press
//            target is still the nearest click handler under the finger and nothing dragged, else a
//            drop; end-drag; exit everything entered;
//   move     (otherwise): exit and enter as the object under the finger changes; a drag starts once
//            the finger travelled the drag threshold from where it went down (the press then loses
//            its click and gets pointer-up), and every later move is a drag.
// Enter and exit go to every object between the old and the new hovered object and their common
// ancestor; the other events go to the first object at or above the hit that handles them.
//
// Input modules (BaseInputModule components on the same object) replace this processing: when there
// is one, the chosen module processes the frame instead (see base_input_module.hpp).
//
// Cost: per pointer and frame, one pass over the world's raycasters; nothing without touches.
#pragma once

#include "engine/input/input_source.hpp"
#include "engine/input/pointer/pointer_steps.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"

#include <map>
#include <vector>

namespace engine {

class BaseRaycaster;
class BaseInputModule;

class EventSystem final : public Behaviour {
public:
    /// Pixels a press must travel before it becomes a drag. Taken from the device input when the
    /// source is one (`Input::DragThreshold`), this value otherwise.
    int pixelDragThreshold = 10;
    /// Seconds of unscaled time within which a second press on the same target counts as a repeat.
    static constexpr double ClickRepeatSeconds = 0.3;

    /// The source the system reads; it must outlive the system or be replaced. Null stops input.
    void SetInputSource(IInputSource* source) { _source = source; }
    IInputSource* InputSource() const { return _source; }
    int DragThreshold() const;

    /// Whether input modules send move, submit and cancel to the selected object.
    bool sendNavigationEvents = true;
    /// What a module selects when it activates with nothing selected.
    Ref<SceneObject> firstSelectedGameObject;

    /// The object the user selected last (pressed), or none. Selection is only remembered here.
    SceneObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(SceneObject* object) { _selected = object; }

    /// The module that processed the last frame; null when the system processed it itself.
    BaseInputModule* CurrentInputModule() const { return _module.Get(); }

    /// Every hit under `e.position`, topmost first, across all active raycasters of the world.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& e) const;
    /// Whether the pointer (a finger id) is over an object a raycaster hit when it was last processed;
    /// -1 asks about any pointer the system tracks. While a module runs, the module answers.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// The pointer data of a tracked pointer, or null.
    const PointerEventData* PointerData(int pointerId) const;

    /// The event system of the world: the first enabled one, in the order they were enabled; null when
    /// none. A lookup in a short list, no scene walk.
    static EventSystem* Current(const World& world);

    /// Runs one frame of pointer processing now (Update calls it).
    void Process();

    static void Reflect(runtime::ClassBuilder<EventSystem>& t);

protected:
    void Update() override { Process(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Ticks the modules and switches to the one that should run; false when there is none.
    bool RunModules();
    void ProcessOwn();
    void ProcessScroll();
    double Now() const;

    IInputSource* _source = nullptr;
    Ref<SceneObject> _selected;
    Ref<BaseInputModule> _module;
    std::map<int, PointerState> _pointers; ///< by finger id
    std::map<int, ClickMemory> _clicks;
};

} // namespace engine
