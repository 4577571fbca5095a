// Pointer events as behaviours receive them. A behaviour implements the handler interfaces it cares
// about; the pointer module sends each event to the first object at or above the hit object that has a
// handler for it. `used` stops nothing by itself; handlers set it so callers can tell.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class SceneObject;
class Camera;

/// What a pointer ray hit: the object, and how it sorts against other hits (topmost first).
struct RaycastResult {
    Ref<SceneObject> object;
    const Camera* eventCamera = nullptr; ///< null for overlay canvases
    int sortPriority =
        0; ///< of the raycaster that made the hit: overlay above camera canvases above the world
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0; ///< draw position within its canvas; later is on top
    float distance = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool IsValid() const { return static_cast<bool>(object); }
};

enum class InputButton : std::uint8_t { Left, Right, Middle };

struct PointerEventData {
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;    ///< the object that took the press (handled down, or clicks)
    Ref<SceneObject> rawPointerPress; ///< the object under the pointer when it went down
    Ref<SceneObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0; ///< unscaled seconds
    bool used = false;

    void Use() { used = true; }
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

/// The data of the events sent to the selected object: update-selected, submit and cancel.
struct BaseEventData {
    Ref<SceneObject> selectedObject;
    bool used = false;

    void Use() { used = true; }
};

enum class MoveDirection : std::uint8_t { Left, Up, Right, Down, None };

/// A navigation move: the raw vector and the direction it counts as (None inside the dead zone).
struct AxisEventData : BaseEventData {
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& e) = 0;
};

} // namespace engine
