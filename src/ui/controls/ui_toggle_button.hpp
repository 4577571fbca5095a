// An on/off button whose owner decides the state: a click runs `Click` and changes nothing by itself;
// `SetToggleState` stores the state and shows it. Writing `IsOn` alone does not refresh the look.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class LocalizedLabel;
} // namespace engine

namespace ui {

class UIToggleButton final : public engine::Behaviour {
public:
    /// The engine button; the one on the same object when left empty.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _toggleOnContainer;
    engine::Ref<engine::SceneObject> _toggleOffContainer;
    /// Optional: without it a toggle that is not interactable shows neither look.
    engine::Ref<engine::SceneObject> _toggleDisabledContainer;
    std::vector<engine::Ref<engine::LocalizedLabel>> _text;

    bool IsOn = false;
    /// Run on each click of the engine button; it may replace or clear itself.
    std::function<void()> Click;

    void SetTerm(const std::string& term);
    void SetToggleState(bool isOn);
    void SetInteractable(bool value);

protected:
    void Awake() override;

private:
    void Refresh();
    runtime::Connection _click;
};

} // namespace ui
