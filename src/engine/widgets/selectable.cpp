/*
 * Turns pointer events into the pressed, hovered and selected state of a control, and into clicks
 * and toggles. The base handlers only track state and selection; the click handlers of the derived
 * controls ask IsInteractable before they react. Both toggle setters pass through Refresh, which
 * keeps the graphic in step with the value.
 */
#include "engine/widgets/selectable.hpp"

#include "engine/input/pointer/event_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/raycast_blocking.hpp"
#include "engine/widgets/toggle.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (_interactable == value)
        return;
    _interactable = value;
    InteractableChanged.Raise(value);
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Owner());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left)
        return;
    // Recorded before the interactable test, so a blocked control still reports the press; only
    // the selection depends on the test.
    _pressed = true;
    if (IsInteractable())
        if (auto* system = EventSystem::Current(GetWorld()))
            system->SetSelectedGameObject(&Owner());
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == InputButton::Left)
        _pressed = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _inside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    _inside = false;
}

// Clears both flags so that a control disabled in mid-press does not come back still reading as
// pressed or hovered.
void Selectable::OnDisable() {
    _pressed = false;
    _inside = false;
}

void Selectable::Reflect(runtime::ClassBuilder<Selectable>& t) {
    t.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
}

void Button::Press() {
    if (IsInteractable())
        onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left)
        Press();
}

void Button::Reflect(runtime::ClassBuilder<Button>&) {}

void Toggle::SetIsOn(bool value) {
    if (_isOn == value)
        return;
    // Stored and shown before the event is raised, so a listener reading IsOn sees the new state,
    // and one that sets the same value again returns early instead of recursing.
    _isOn = value;
    Refresh();
    onValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    Refresh();
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left && IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::Refresh() {
    if (auto* g = graphic.Get())
        g->SetActive(_isOn);
}

void Toggle::Reflect(runtime::ClassBuilder<Toggle>& t) {
    // Writing isOn through reflection uses the silent setter, so it updates the graphic without
    // raising onValueChanged.
    t.Field("graphic", &Toggle::graphic).Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
}

} // namespace engine
