// Small components that fit the interface to the screen or animate it.
//   UIRootView           names the overlay root, the tutorial root and the safe-area rectangle.
//   UIDockInSafeArea     on start, moves a window vertically into the root's safe area when its bottom
//                        or its top sticks out (the bottom wins); sideways overflow stays.
//   UIAspectRatioScaler  on wake, picks the canvas scaler's width-or-height matching for 4:3, 16:10
//                        and 16:9 class screens (read from its canvas's rectangle, which has the
//                        screen's shape).
//   UIContentScaler      every late update, stretches a transform so that content made for the
//                        reference size fills the root canvas (each axis on its own).
//   UIRawImageScaler     keeps a raw image's texture repeating once every `_textureWidth` units.
//   UIRotateIt           spins about z at `_degPerSec` on real time while enabled.
//   UIBringToFront       puts its object last among its siblings whenever it is enabled.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

#include <optional>

namespace engine {
class CanvasScaler;
class Canvas;
class RawImage;
class RectTransform;
class Transform;
class TweenManager;
} // namespace engine

namespace ui {

class UIRootView final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _overlayRoot;
    engine::Ref<engine::RectTransform> _tutorialRoot;
    engine::Ref<engine::RectTransform> _windowsSafeArea;

    engine::RectTransform& OverlayRoot() const { return *_overlayRoot; }
    engine::RectTransform& TutorialRoot() const { return *_tutorialRoot; }
    /// The world rectangle of the safe area.
    engine::Rect SafeAreaRect() const;
};

class UIDockInSafeArea final : public engine::Behaviour {
public:
    /// The rectangle that must lie inside the safe area; the own one when empty.
    engine::Ref<engine::RectTransform> _boundsTm;
    void UpdateWindowPosition();

protected:
    void Start() override { UpdateWindowPosition(); }

private:
    engine::Ref<UIRootView> _root;
};

class UIAspectRatioScaler final : public engine::Behaviour {
public:
    float _matchWidthOrHeight169 = 0;
    float _matchWidthOrHeight1610 = 0.5f;
    float _matchWidthOrHeight43 = 1;
    void UpdateAspectRatio();

protected:
    void Awake() override { UpdateAspectRatio(); }

private:
    engine::Ref<engine::CanvasScaler> _canvasScaler;
};

class UIContentScaler final : public engine::Behaviour {
public:
    /// The transform to stretch; the own one when empty.
    engine::Ref<engine::Transform> _scalingTransform;
    /// Set per instance: the default is a portrait size, while the game is landscape.
    float _referenceSizeWidth = 1125;
    float _referenceSizeHeight = 2436;
    void SetCurrentScale();

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool _isEnabled = false;
    engine::Ref<engine::Canvas> _rootCanvas;
};

class UIRawImageScaler final : public engine::Behaviour {
public:
    float _textureWidth = 10;
    void UpdatePosition();

protected:
    void OnEnable() override;
    void LateUpdate() override { UpdatePosition(); }

private:
    engine::Ref<engine::RawImage> _image;
    engine::Ref<engine::RectTransform> _tm;
    std::optional<float> _prevWidth;
};

class UIRotateIt final : public engine::Behaviour {
public:
    float _degPerSec = 180;
    /// The tweens it plays on; must be set before it is enabled and outlive it.
    engine::TweenManager* tweens = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle _spin;
};

class UIBringToFront final : public engine::Behaviour {
protected:
    void OnEnable() override;
};

} // namespace ui
