// The user interface's configuration asset and its animation presets: records with designer-set
// fields (the defaults below are those of a new record), the table that gives a button animation its
// preset, and one running animation of a control.
#pragma once

#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}
namespace runtime::json {
class Value;
}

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

/// Marker of the preset records.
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

/// The shake preset's fields; the scale-punch presets have the same.
class UIAnimationShakeFields : public IUIAnimationPreset {
public:
    float _shakeDurationSec = 0.2f;
    float _shakeStrength = 10.0f;
    std::int32_t _shakeVibrato = 50;
    engine::Ease _shakeEase = engine::Ease::InOutCubic;

    float ShakeDurationSec() const { return _shakeDurationSec; }
    float ShakeStrength() const { return _shakeStrength; }
    std::int32_t ShakeVibrato() const { return _shakeVibrato; }
    engine::Ease ShakeEase() const { return _shakeEase; }
};
class UIAnimationShakePreset final : public UIAnimationShakeFields {
public:
    std::string FullName() const override { return "ui.UIAnimationShakePreset"; }
};
class UIAnimationScalePunchShowUpPreset final : public UIAnimationShakeFields {
public:
    std::string FullName() const override { return "ui.UIAnimationScalePunchShowUpPreset"; }
};
class UIAnimationScalePunchShowDownPreset final : public UIAnimationShakeFields {
public:
    std::string FullName() const override { return "ui.UIAnimationScalePunchShowDownPreset"; }
};

/// The fade presets' fields; their ease is read through `ShakeEase`.
class UIAnimationFadeFields : public IUIAnimationPreset {
public:
    float _fadeDurationSec = 0.2f;
    engine::Ease _fadeEase = engine::Ease::Unset;

    float FadeDurationSec() const { return _fadeDurationSec; }
    engine::Ease ShakeEase() const { return _fadeEase; }
};
class UIAnimationFadeInPreset final : public UIAnimationFadeFields {
public:
    std::string FullName() const override { return "ui.UIAnimationFadeInPreset"; }
};
class UIAnimationFadeOutPreset final : public UIAnimationFadeFields {
public:
    std::string FullName() const override { return "ui.UIAnimationFadeOutPreset"; }
};

/// The presets of the button animations.
class UIAnimations {
public:
    UIAnimationScalePreset _scaleUpButton;
    UIAnimationScalePreset _scaleDownButton;
    UIAnimationShakePreset _disabledButton;

    /// None gives null; the three button types their preset; any other value is an
    /// `ArgumentOutOfRangeException` for "presetType".
    const IUIAnimationPreset* Get(UIAnimationType presetType) const;
};

/// Plays the user interface's sounds (a button press).
class IUISoundPlayer {
public:
    virtual ~IUISoundPlayer() = default;
    virtual void Play(const engine::AudioClip& clip) = 0;
    /// The kit's press sound, for buttons without a clip of their own; nothing by default.
    virtual void PlayClick() {}
};

/// The configuration asset, loaded once at start-up.
class UIGlobals {
public:
    static constexpr std::string_view AssetName = "UIGlobals";

    /// The loaded instance; null until start-up set it. Set and cleared by its owner (start-up, tests).
    static UIGlobals* S;

    IUISoundPlayer* SoundPlayer = nullptr;
    UIAnimations _animations;
    const UIAnimations& Animations() const { return _animations; }

    /// Reads the asset's document (an object whose "_animations" holds the presets by field name)
    /// into this instance through the current type registry; fields it leaves out keep their values.
    /// A document that is no object, or a value of the wrong kind, is a `runtime::Exception`.
    void ReadFrom(const runtime::json::Value& document);
};

/// One animation slot of a control: its preset and the tween now running for it.
class UIAnimationData {
public:
    explicit UIAnimationData(const IUIAnimationPreset* preset)
        : _preset(preset) {}
    const IUIAnimationPreset* Preset() const { return _preset; }
    /// Stops the running tween, then keeps `tween`.
    void StartNew(engine::TweenHandle tween);
    /// Kills the running tween without completing it and forgets it.
    void Stop();
    const engine::TweenHandle& Current() const { return _currentAnim; }
    bool IsPlaying() const { return _currentAnim.IsActive(); }

private:
    const IUIAnimationPreset* _preset;
    engine::TweenHandle _currentAnim;
};

} // namespace ui
