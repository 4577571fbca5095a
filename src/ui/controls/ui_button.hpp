// The shared button: the engine button on the same object (found at wake-up, so add it first), a
// click event, an interactable flag whose every write is announced, and a title that is a
// localization term or plain text. Press look, sound and animation are companions on the same object.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <functional>
#include <string>

namespace engine {
class Button;
class Label;
class LocalizedLabel;
} // namespace engine

namespace ui {

class UIButton final : public engine::Behaviour {
public:
    engine::Ref<engine::Label> _lbTitle;
    engine::Ref<engine::LocalizedLabel> _lbTitleLoc;
    std::string _term;

    /// Raised on each click of the engine button; a handler may unsubscribe itself.
    runtime::Event<> Click;
    /// Raised on each write of `Interactable`, also when the value did not change.
    runtime::Event<bool> InteractableChanged;

    /// Stores the term and shows it (an empty term stops localizing and keeps the label's text).
    void SetTitleTerm(std::string term);
    /// Stops localizing the title and shows `text`.
    void SetTitleText(const std::string& text);
    /// True when the engine button exists and its flag is set.
    bool Interactable() const;
    void SetInteractable(bool value);

protected:
    void Awake() override;

private:
    void ApplyTerm();

    engine::Ref<engine::Button> _button;
    runtime::Connection _click;
};

/// Makes each click of `button` run a copy of `*action` when it is set (the action may clear or
/// replace itself while it runs). `action` must outlive the connection; nothing without a button.
runtime::Connection RunOnClick(const engine::Ref<UIButton>& button, const std::function<void()>* action);

} // namespace ui
