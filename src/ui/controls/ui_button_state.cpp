#include "ui/controls/ui_button_state.hpp"

#include "toolkit/scene/scene_object_extensions.hpp"
#include "ui/controls/ui_button.hpp"

namespace ui {

void UIButtonState::Awake() {
    auto& button = toolkit::SceneObjectExtensions::GetExistingComponent<UIButton>(&Owner());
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
