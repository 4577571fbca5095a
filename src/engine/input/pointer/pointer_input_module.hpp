// An input module for a source with a real mouse, touches and navigation axes. Each frame, in order:
//   1. update-selected goes to the selected object;
//   2. with navigation on and update-selected unused: a move from the axes (dead zone 0.6, repeated
//      at `inputActionsPerSecond`, the second move in one direction only after `repeatDelay`), and
//      when that was unused too, submit and cancel from their buttons;
//   3. the touches (indirect ones skipped), each like a finger of the event system; with no touch and
//      a mouse present, the mouse: the left button with enter, exit and drag, the right and middle
//      buttons with press and drag, then the wheel to the nearest scroll handler under the pointer.
// Mouse pointers have the ids -1 (left), -2 (right) and -3 (middle); touches their finger ids.
// Times are unscaled seconds.
#pragma once

#include "engine/input/pointer/base_input_module.hpp"
#include "engine/input/pointer/pointer_steps.hpp"

#include <array>
#include <map>
#include <string>

namespace engine {

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int MouseLeftId = -1;
    static constexpr int MouseRightId = -2;
    static constexpr int MouseMiddleId = -3;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    /// Runs whatever the input says (and is chosen over modules that are not forced).
    bool forceModuleActive = false;

    void UpdateModule() override;
    bool IsModuleSupported() const override;
    bool ShouldActivateModule() const override;
    bool IsForced() const override { return forceModuleActive; }
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;
    const PointerEventData* PointerData(int pointerId) const override;
    /// -1 asks about every touch and the left mouse button (whose id it also is).
    bool IsPointerOverGameObject(int pointerId) const override;

    /// The object under the mouse when it was last processed.
    SceneObject* FocusedGameObject() const { return _focused.Get(); }

    static void Reflect(runtime::ClassBuilder<PointerInputModule>& t);

private:
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    Vector2 GetRawMoveVector() const;
    /// False when there was no touch.
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    ClickMemory& Memory(int pointerId) { return _clicks[pointerId]; }
    double Now() const;

    float _prevActionTime = 0;
    Vector2 _lastMoveVector;
    int _consecutiveMoveCount = 0;
    Vector2 _lastMousePosition;
    Vector2 _mousePosition;
    Ref<SceneObject> _focused;
    std::map<int, PointerState> _touches;
    std::array<PointerState, 3> _mouse{};
    bool _mouseKnown = false;
    std::map<int, ClickMemory> _clicks;
};

} // namespace engine
