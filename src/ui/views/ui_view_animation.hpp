// A view animation component that plays nothing yet: show and hide complete at once. Button animation
// types give it a slot from the configuration; the view animation types (and None) give none.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/tasks/task.hpp"
#include "ui/views/ui_globals.hpp"

#include <optional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace ui {

class UIViewAnimation final : public engine::Behaviour {
public:
    static constexpr float DefaultContentScale = 1;
    static constexpr float DefaultAlpha = 1;

    engine::Ref<engine::RectTransform> _content;
    UIAnimationType _enabledAnimPresetType = UIAnimationType::ScalePunchShowUpView;
    UIAnimationType _disabledAnimPresetType = UIAnimationType::ScalePunchShowDownView;

    runtime::Task<> ShowAsync() { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> HideAsync() { return runtime::Task<>::CompletedTask(); }
    /// Stops both slots; content scale 1 and group alpha 1.
    void ResetAnimation();

protected:
    void Awake() override;

private:
    std::optional<UIAnimationData> _enabled;
    std::optional<UIAnimationData> _disabled;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace ui
