// The press animation of a button: on every press the content (which must rest at anchored position
// (0, 0), scale 1) is enlarged and brought back while the button is interactable, and shaken while it
// is not. It runs on unscaled time, so it plays while the game is paused. A new press restarts from
// rest; disabling the object puts the content back at rest at once. The presets come from
// `UIGlobals::S` when the component wakes; without them a press animates nothing.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "ui/views/ui_globals.hpp"

#include <memory>

namespace engine {
class RectTransform;
class Selectable;
} // namespace engine

namespace ui {

class UIButtonAnimation final : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float DefaultContentScale = 1.0f;

    /// The animated content; without it a press does nothing.
    engine::Ref<engine::RectTransform> _content;
    UIAnimationType _enabledAnimPresetType = UIAnimationType::ScaleUpButton;
    UIAnimationType _disabledAnimPresetType = UIAnimationType::DisabledButton;

    void OnPointerDown(engine::PointerEventData& e) override;
    /// Stops both slots and puts the content at rest.
    void ResetAnimation();
    bool IsAnimating() const;

protected:
    void Awake() override;
    void OnDisable() override { ResetAnimation(); }

private:
    void Play(UIAnimationData* slot);

    std::unique_ptr<UIAnimationData> _enabled;
    std::unique_ptr<UIAnimationData> _disabled;
    engine::Ref<engine::Selectable> _btn;
};

} // namespace ui
