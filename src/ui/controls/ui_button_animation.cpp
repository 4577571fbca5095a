#include "ui/controls/ui_button_animation.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "runtime/log.hpp"
#include "ui/controls/ui_tweens.hpp"
#include "ui/views/ui_globals.hpp"

namespace ui {

namespace {
std::unique_ptr<UIAnimationData> MakeSlot(UIAnimationType type) {
    auto globals = UIGlobals::S;
    if (!globals)
        return nullptr;
    auto preset = globals->Animations().Get(type);
    return preset ? std::make_unique<UIAnimationData>(preset) : nullptr;
}
} // namespace

void UIButtonAnimation::Awake() {
    engine::Button* button = Owner().GetComponent<engine::Button>();
    if (!button)
        button = Owner().GetComponentInChildren<engine::Button>(true);
    _btn = button;
    _enabled = MakeSlot(_enabledAnimPresetType);
    _disabled = MakeSlot(_disabledAnimPresetType);
}

bool UIButtonAnimation::IsAnimating() const {
    return (_enabled && _enabled->IsPlaying()) || (_disabled && _disabled->IsPlaying());
}

void UIButtonAnimation::OnPointerDown(engine::PointerEventData&) {
    if (!_content)
        return;
    ResetAnimation();
    engine::Selectable* button = _btn.Get();
    Play(!button || button->IsInteractable() ? _enabled.get() : _disabled.get());
}

void UIButtonAnimation::Play(UIAnimationData* slot) {
    if (!slot)
        return;
    engine::TweenManager& tweens = UiTweens::Of(GetWorld());
    engine::RectTransform& content = *_content;
    const IUIAnimationPreset& preset = *slot->Preset();
    if (auto* scale = dynamic_cast<const UIAnimationScalePreset*>(&preset)) {
        float duration = scale->ScaleDurationSec();
        engine::Ease up = scale->PointerUpEase();
        // The callbacks belong to tweens this component kills when it resets or is disabled.
        slot->StartNew(tweens.Scale(content, scale->MaxScale(), duration)
                           .SetUnscaledTime()
                           .SetEase(scale->PointerDownEase())
                           .OnComplete([this, slot, duration, up] {
                               if (!Owner().ActiveSelf()) {
                                   ResetAnimation();
                                   return;
                               }
                               engine::TweenManager& manager = UiTweens::Of(GetWorld());
                               slot->StartNew(manager.Scale(*_content, DefaultContentScale, duration / 2)
                                                  .SetUnscaledTime()
                                                  .SetEase(up)
                                                  .OnComplete([this] { ResetAnimation(); }));
                           }));
    } else if (auto* shake = dynamic_cast<const UIAnimationShakePreset*>(&preset)) {
        engine::ShakeOptions options;
        options.strength = shake->ShakeStrength();
        options.vibrato = shake->ShakeVibrato();
        options.randomness = 90;
        options.fadeOut = true;
        slot->StartNew(tweens.ShakePosition(content, shake->ShakeDurationSec(), options)
                           .SetUnscaledTime()
                           .SetEase(shake->ShakeEase())
                           .OnComplete([this] { ResetAnimation(); }));
    } else {
        runtime::Log::Error("Unknown UIAnimationPreset " + preset.FullName());
    }
}

void UIButtonAnimation::ResetAnimation() {
    if (_enabled)
        _enabled->Stop();
    if (_disabled)
        _disabled->Stop();
    // Content is optional: without it there is nothing to put back.
    if (auto* content = _content.Get()) {
        content->SetAnchoredPosition({0, 0});
        content->SetLocalScale(engine::Vector3::One() * DefaultContentScale);
    }
}

} // namespace ui
