/*
 * Runs zoom tweens for the rig and moves its target node during a pinch. `SetTargetZoom` replaces
 * a running tween with one toward a limited value; `Translate` works apart from that, going
 * through screen space and back. Tween callbacks hold `this`, so the destructor stops the tween.
 */
#include "game/shell/camera/camera_zoom.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <cmath>

namespace game {

CameraZoom::CameraZoom(engine::Camera* worldCamera, CameraTargetedView& cameraView,
                       const CameraZoomSpec& spec, engine::TweenManager& tweens)
    : _worldCamera(worldCamera)
    , _cameraView(cameraView)
    , _spec(spec)
    , _tweens(tweens)
    , _currentMaxZoom(spec.MaxZoom) {
    StopAnimation();
}

CameraZoom::~CameraZoom() {
    StopAnimation();
}

bool CameraZoom::IsZooming() const {
    return std::abs(_currentZoom - _prevZoom) > DeltaThreshold || _isAnimating;
}

void CameraZoom::StopAnimation() {
    _tween.Kill();
    _tween = {};
    _isAnimating = false;
}

void CameraZoom::SetTargetZoom(float targetZoom, float duration) {
    // Runs before the duration check, so even a call with a very short duration ends the current
    // tween.
    StopAnimation();
    // `std::clamp` needs an upper limit no lower than the lower one. The maximum was copied at
    // construction while the minimum is read from the spec now, hence the inner `std::max`.
    targetZoom = std::clamp(targetZoom, _spec.MinZoom, std::max(_spec.MinZoom, _currentMaxZoom));
    if (duration <= 0.001f)
        return;
    _isAnimating = true;
    _tween = _tweens.Value(_currentZoom, targetZoom, duration, [this](float zoom) { SetZoom(zoom); })
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([this] {
                     _tween = {};
                     _isAnimating = false;
                 });
}

void CameraZoom::Translate(float pinchScale, engine::Vector2 screenCenter) {
    if (_worldCamera == nullptr) {
        runtime::Log::Error("Failed to find camera.");
        return;
    }
    if (!_cameraView.TargetNode)
        return;
    auto p = _worldCamera->WorldToScreenPoint(_cameraView.TargetNode->Position());
    // With the centre at x = 100, a point at 300 and a scale of 0.5, x becomes 100 + 200 * 0.5 =
    // 200. The depth `p.z` is kept for the way back to world space.
    engine::Vector3 scaled{screenCenter.x + (p.x - screenCenter.x) * pinchScale,
                           screenCenter.y + (p.y - screenCenter.y) * pinchScale, p.z};
    _cameraView.TargetNode->SetPosition(_worldCamera->ScreenToWorldPoint(scaled));
}

} // namespace game
