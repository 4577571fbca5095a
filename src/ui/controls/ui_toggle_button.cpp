/*
 * Connects an engine button to a replaceable callback and shows one of three looks. State changes
 * end in `Refresh`, which reads `IsOn` here and interactability from the button, so those calls
 * need `_button` set.
 */
#include "ui/controls/ui_toggle_button.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/localized_label.hpp"

namespace ui {

void UIToggleButton::Awake() {
    if (!_button)
        _button = Owner().GetComponent<engine::Button>();
    // Waking subscribes without refreshing, so the containers keep their active flags until a
    // setter runs.
    if (auto* button = _button.Get())
        _click = button->onClick.Subscribe([this] {
            if (auto action = Click) // a copy: the action may clear `Click`
                action();
        });
}

void UIToggleButton::SetTerm(const std::string& term) {
    for (auto& text : _text)
        if (auto* loc = text.Get())
            loc->SetTerm(term);
}

void UIToggleButton::SetToggleState(bool isOn) {
    IsOn = isOn;
    Refresh();
}

void UIToggleButton::SetInteractable(bool value) {
    _button->SetInteractable(value);
    // Must follow the button's own change, because `Refresh` reads that value back.
    Refresh();
}

void UIToggleButton::Refresh() {
    bool interactable = _button->Interactable();
    if (auto* on = _toggleOnContainer.Get())
        on->SetActive(IsOn && interactable);
    if (auto* off = _toggleOffContainer.Get())
        off->SetActive(!IsOn && interactable);
    if (auto* disabled = _toggleDisabledContainer.Get())
        disabled->SetActive(!interactable);
}

} // namespace ui
