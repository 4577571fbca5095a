/*
 * Pans the rig's target node by finger drag, by inertia after the drag, and by a tween to a given
 * point. `LateTick` does nothing while a tween runs; otherwise it follows a single finger and
 * records its speed, or lets `ContinueScrolling` spend that speed. Drag and inertia steps pass
 * through `ClampToPlane`, while the tween writes its positions unclamped.
 */
#include "game/shell/camera/camera_move.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/shell/camera/camera_bounds.hpp"
#include "game/shell/camera/touch_gestures.hpp"
#include "runtime/errors.hpp"

#include <cmath>

namespace game {
namespace {

float SqrMagnitude(engine::Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

} // namespace

CameraMove::CameraMove(CameraTargetedView& cameraView, const CameraMoveSpec& spec, TouchGestures& gestures,
                       engine::TweenManager& tweens, BoundedPlane* plane)
    : _cameraView(cameraView)
    , _spec(spec)
    , _gestures(gestures)
    , _tweens(tweens)
    , _plane(plane) {
    if (!_cameraView.TargetNode)
        throw runtime::ArgumentNullException("cameraView.TargetNode");
    Initialize();
}

CameraMove::~CameraMove() {
    StopAnimation();
}

void CameraMove::Initialize() {
    // A plane passed to the constructor wins over the one in the spec; with neither, x and y
    // aren't limited.
    if (_plane == nullptr)
        _plane = _spec.Depth.Plane.Get();
    StopAnimation();
}

void CameraMove::StopAnimation() {
    // The tween's callbacks hold `this`, so it must be killed, not merely forgotten, before the
    // controller goes away.
    _tween.Kill();
    _tween = {};
    _isAnimating = false;
}

engine::Vector3 CameraMove::Position() const {
    return _cameraView.TargetNode->Position();
}

void CameraMove::SetPosition(engine::Vector3 position) {
    _cameraView.TargetNode->SetPosition(position);
}

bool CameraMove::IsMoving() const {
    float sqr = _cameraVelocity.x * _cameraVelocity.x + _cameraVelocity.y * _cameraVelocity.y;
    return sqr > _gestures.SwipeThreshold || _isAnimating;
}

void CameraMove::SetIsMoved(bool moved) {
    // Raised on a change only, and before the field is updated, so a listener that asks
    // `IsMoved()` still gets the old value.
    if (moved != _isMoved)
        OnChangeMoveState.Raise(moved);
    _isMoved = moved;
}

engine::Vector3 CameraMove::ClampToPlane(engine::Vector3 p) const {
    if (_plane != nullptr)
        p = _plane->Clamp(p);
    p.z = 0;
    return p;
}

engine::Vector3 CameraMove::ScreenToWorldDelta(engine::Vector2 last, engine::Vector2 current) const {
    if (!_spec.Depth.Camera)
        return {};
    const auto& camera = *_spec.Depth.Camera;
    // Distance from a camera at negative z to the ground: z = -10 gives 10.
    float depth = -camera.GetTransform().Position().z;
    auto a = camera.ScreenToWorldPoint({last.x, last.y, depth});
    auto b = camera.ScreenToWorldPoint({current.x, current.y, depth});
    return b - a;
}

void CameraMove::LateTick(float deltaTime) {
    if (_isAnimating)
        return;
    if (_userInputActive) {
        auto fingers = _gestures.GetFingers({true, true, 1});
        if (!fingers.empty()) {
            auto d = ScreenToWorldDelta(TouchGestures::LastScreenCenter(fingers),
                                        TouchGestures::ScreenCenter(fingers));
            // A finger that rests ends the step here, so inertia doesn't run beneath it.
            if (SqrMagnitude(d) <= _gestures.SwipeThreshold)
                return;
            d = d * _spec.ScrollSensitivity;
            if (deltaTime > 0)
                _cameraVelocity = engine::Vector2{d.x, d.y} / deltaTime;
            // Subtracted so that the ground follows the finger: a drag of 2 units right moves the
            // target 2 units left.
            SetPosition(ClampToPlane(Position() - d));
            SetIsMoved(true);
            return;
        }
        SetIsMoved(false);
    }
    ContinueScrolling(deltaTime);
}

void CameraMove::ContinueScrolling(float deltaTime) {
    float sqr = _cameraVelocity.x * _cameraVelocity.x + _cameraVelocity.y * _cameraVelocity.y;
    if (sqr < 1e-10f)
        return;
    engine::Vector3 step{_cameraVelocity.x * deltaTime, _cameraVelocity.y * deltaTime, 0};
    SetPosition(ClampToPlane(Position() - step));
    // Exponential decay keeps the slowdown independent of the frame rate: with 15 and 0.02 s,
    // exp(-0.3) leaves about 74% of the speed. A negative dampening stops after this one step, and
    // 0 never slows.
    float q = _spec.Dampening < 0 ? 1.0f : 1.0f - std::exp(-_spec.Dampening * deltaTime);
    _cameraVelocity = _cameraVelocity * (1.0f - q);
}

runtime::Task<> CameraMove::TargetByPosition(engine::Vector2 globalPos, float duration) {
    StopAnimation();
    auto start = Position();
    engine::Vector3 target{globalPos.x, globalPos.y, start.z};
    // Left-over inertia would otherwise carry the target away from its goal once the tween ends.
    _cameraVelocity = {};
    if (engine::Distance(start, target) <= MinAnimatedDistance)
        duration = 0;
    if (duration <= 0.001f) {
        SetPosition(target);
        return runtime::Task<>::CompletedTask();
    }
    _isAnimating = true;
    _tween = _tweens
                 .Value(0, 1, duration,
                        [this, start, target](float t) { SetPosition(engine::Lerp(start, target, t)); })
                 .SetEase(engine::Ease::InOutQuad)
                 .SetTarget(*_cameraView.TargetNode)
                 .OnComplete([this] {
                     _tween = {};
                     _isAnimating = false;
                 });
    return _tween.AwaitCompletion();
}

} // namespace game
