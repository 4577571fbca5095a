// The base of the controls a pointer presses (buttons, toggles). A selectable takes pointer-down
// whether or not it is interactable, so other handlers on the same object (press animations, sounds)
// see every press; only the control's own reaction (a click) needs `Interactable`. A canvas group
// above that is not interactable makes the control not interactable as well.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "runtime/event.hpp"

namespace engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    /// The flag itself (not the groups above).
    bool Interactable() const { return _interactable; }
    /// Raises `InteractableChanged` when the flag changes.
    void SetInteractable(bool value);
    runtime::Event<bool> InteractableChanged;

    /// The flag, the behaviour being active and enabled, and every canvas group above allowing it.
    bool IsInteractable() const;

    bool IsPressed() const { return _pressed; }
    bool IsPointerInside() const { return _inside; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    static void Reflect(runtime::ClassBuilder<Selectable>& t);

protected:
    Selectable() = default;
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _inside = false;
};

} // namespace engine
