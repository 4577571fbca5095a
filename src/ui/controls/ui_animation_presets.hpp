// The press animations of controls as configuration: the preset records the configuration asset
// stores, the table that picks one by type, and the slot a control plays one in.
#pragma once

#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {

enum class UIAnimationType : std::int32_t {
    None = 0,
    ScaleUpButton = 1,
    ScaleDownButton = 2,
    DisabledButton = 3,
    ScalePunchShowUpView = 4,
    ScalePunchShowDownView = 5,
    FadeInView = 6,
    FadeOutView = 7,
};

class IUIAnimationPreset {
public:
    virtual ~IUIAnimationPreset() = default;
    /// The class's full name, for messages.
    virtual std::string FullName() const = 0;
};

class UIAnimationScalePreset final : public IUIAnimationPreset {
public:
    float _maxScale = 1.2f;
    float _scaleDurationSec = 0.1f;
    engine::Ease _pointerDownEase = engine::Ease::OutCubic;
    engine::Ease _pointerUpEase = engine::Ease::InCubic;

    float MaxScale() const { return _maxScale; }
    float ScaleDurationSec() const { return _scaleDurationSec; }
    engine::Ease PointerDownEase() const { return _pointerDownEase; }
    engine::Ease PointerUpEase() const { return _pointerUpEase; }
    std::string FullName() const override { return "ui.UIAnimationScalePreset"; }
};

class UIAnimationShakePreset final : public IUIAnimationPreset {
public:
    float _shakeDurationSec = 0.2f;
    float _shakeStrength = 10.0f;
    std::int32_t _shakeVibrato = 50;
    engine::Ease _shakeEase = engine::Ease::InOutCubic;

    float ShakeDurationSec() const { return _shakeDurationSec; }
    float ShakeStrength() const { return _shakeStrength; }
    std::int32_t ShakeVibrato() const { return _shakeVibrato; }
    engine::Ease ShakeEase() const { return _shakeEase; }
    std::string FullName() const override { return "ui.UIAnimationShakePreset"; }
};

/// The button presets of the configuration asset.
class UIAnimations {
public:
    std::shared_ptr<UIAnimationScalePreset> _scaleUpButton = std::make_shared<UIAnimationScalePreset>();
    std::shared_ptr<UIAnimationScalePreset> _scaleDownButton = std::make_shared<UIAnimationScalePreset>();
    std::shared_ptr<UIAnimationShakePreset> _disabledButton = std::make_shared<UIAnimationShakePreset>();

    /// Null for `None`; `ArgumentOutOfRangeException` ("presetType") for the view types.
    std::shared_ptr<IUIAnimationPreset> Get(UIAnimationType presetType) const;
};

/// One animation slot of a control: its preset and the tween running in it.
class UIAnimationData {
public:
    explicit UIAnimationData(std::shared_ptr<IUIAnimationPreset> preset)
        : _preset(std::move(preset)) {}

    const std::shared_ptr<IUIAnimationPreset>& Preset() const { return _preset; }
    /// Stops the running tween and keeps `tween`.
    void StartNew(engine::TweenHandle tween);
    /// Kills the running tween without completing it and forgets it.
    void Stop();
    bool IsPlaying() const { return _currentAnim.IsActive(); }

private:
    std::shared_ptr<IUIAnimationPreset> _preset;
    engine::TweenHandle _currentAnim;
};

} // namespace ui
