/*
 * Prepares a preset slot for the enabled and the disabled state at wake-up and puts the content
 * back to its default look on reset. The slots are looked up just once, so `UIGlobals::S` must be
 * set before this component wakes.
 */
#include "ui/views/ui_view_animation.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas_group.hpp"

namespace ui {

namespace {

std::optional<UIAnimationData> SlotFor(UIAnimationType type) {
    switch (type) {
    case UIAnimationType::ScaleUpButton:
    case UIAnimationType::ScaleDownButton:
    case UIAnimationType::DisabledButton:
        if (UIGlobals::S)
            return UIAnimationData(UIGlobals::S->Animations().Get(type));
        return std::nullopt;
    // Filtered here because `UIAnimations::Get` throws for the view types; the component's default
    // types therefore leave both slots empty.
    default: // None and the view animation types have no preset
        return std::nullopt;
    }
}

} // namespace

void UIViewAnimation::Awake() {
    if (_content) {
        auto& owner = _content->Owner();
        // A group already on the content is reused.
        auto* group = owner.GetComponent<engine::CanvasGroup>();
        _canvasGroup = group ? group : &owner.AddComponent<engine::CanvasGroup>();
    }
    _enabled = SlotFor(_enabledAnimPresetType);
    _disabled = SlotFor(_disabledAnimPresetType);
}

void UIViewAnimation::ResetAnimation() {
    if (_enabled)
        _enabled->Stop();
    if (_disabled)
        _disabled->Stop();
    if (_content)
        _content->SetLocalScale(engine::Vector3::One() * DefaultContentScale);
    if (_canvasGroup)
        _canvasGroup->SetAlpha(DefaultAlpha);
}

} // namespace ui
