// The zoom controller of the camera rig. It is built with the location, but its per-frame step and
// `SetZoom` do nothing, so a zoom tween runs without changing the camera and the current zoom stays 0.
// `Translate` moves the rig's target node for a pinch around a screen point.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/tween/tween.hpp"
#include "game/shell/camera/camera_spec.hpp"
#include "runtime/di/lifecycle.hpp"

namespace engine {
class Camera;
class TweenManager;
} // namespace engine

namespace game {

class CameraZoom final : public runtime::di::ILateTickable {
public:
    static constexpr float DeltaThreshold = 0.0001f;
    static constexpr float ZoomDuration = 0.5f;

    /// `worldCamera` may be null; the others must outlive the controller.
    CameraZoom(engine::Camera* worldCamera, CameraTargetedView& cameraView, const CameraZoomSpec& spec,
               engine::TweenManager& tweens);
    ~CameraZoom() override;
    CameraZoom(const CameraZoom&) = delete;
    CameraZoom& operator=(const CameraZoom&) = delete;

    bool IsZooming() const;
    float CurrentZoom() const { return _currentZoom; }
    float DefaultZoom() const { return _spec.DefaultZoom; }
    void Initialize() { StopAnimation(); }
    void StopAnimation();
    /// Limits the target to [MinZoom, MaxZoom]; a duration of 0.001 s or less does nothing at all.
    void SetTargetZoom(float targetZoom, float duration = ZoomDuration);
    void SetDefaultZoom(float duration = ZoomDuration) { SetTargetZoom(_spec.DefaultZoom, duration); }
    void SetActive(bool active) { _userInputActive = active; }
    bool Active() const { return _userInputActive; }
    void LateTick() override {}
    /// Moves the target node so that its screen point scales by `pinchScale` around `screenCenter`.
    /// Without a world camera: logs "Failed to find camera." and does nothing.
    void Translate(float pinchScale, engine::Vector2 screenCenter);
    void SetZoom(float) {}

private:
    engine::Camera* _worldCamera;
    CameraTargetedView& _cameraView;
    const CameraZoomSpec& _spec;
    engine::TweenManager& _tweens;
    float _currentZoom = 0;
    float _currentMaxZoom;
    bool _userInputActive = false;
    bool _isAnimating = false;
    engine::TweenHandle _tween;
    float _prevZoom = 0;
};

} // namespace game
