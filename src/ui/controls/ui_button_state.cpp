#include "ui/controls/ui_button_state.hpp"

#include "toolkit/effects/required_component.hpp"
#include "ui/controls/ui_button.hpp"

namespace ui {

void UIButtonState::Awake() {
    auto& button = toolkit::detail::RequireComponent<UIButton>(Owner(), "UIButton");
    _changed = button.InteractableChanged.Subscribe([this](bool v) { Apply(v); });
    Apply(button.Interactable());
}

void UIButtonState::Apply(bool interactable) {
    if (auto* normal = _normalState.Get())
        normal->SetActive(interactable);
    if (auto* disabled = _disabledState.Get())
        disabled->SetActive(!interactable);
}

} // namespace ui
