#include "ui/controls/ui_button.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"

namespace ui {

void UIButton::Awake() {
    _button = Owner().GetComponent<engine::Button>();
    if (auto* button = _button.Get())
        _click = button->onClick.Subscribe([this] { Click.Raise(); });
    ApplyTerm();
}

void UIButton::SetTitleTerm(std::string term) {
    _term = std::move(term);
    ApplyTerm();
}

void UIButton::SetTitleText(const std::string& text) {
    if (auto* loc = _lbTitleLoc.Get())
        loc->SetEnabled(false);
    if (auto* label = _lbTitle.Get())
        label->SetText(text);
}

bool UIButton::Interactable() const {
    auto* button = _button.Get();
    return button && button->Interactable();
}

void UIButton::SetInteractable(bool value) {
    if (auto* button = _button.Get())
        button->SetInteractable(value);
    InteractableChanged.Raise(value);
}

void UIButton::ApplyTerm() {
    auto* loc = _lbTitleLoc.Get();
    if (!loc)
        return;
    if (_term.empty()) {
        loc->SetEnabled(false);
        return;
    }
    loc->SetEnabled(true);
    loc->SetTerm(_term);
    loc->LocalizeNow();
}

runtime::Connection RunOnClick(const engine::Ref<UIButton>& button, const std::function<void()>* action) {
    auto* b = button.Get();
    if (!b)
        return {};
    return b->Click.Subscribe([action] {
        auto run = *action;
        if (run)
            run();
    });
}

} // namespace ui
