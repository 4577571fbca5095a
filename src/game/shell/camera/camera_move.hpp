// Touch-driven pan of the camera rig's target node, with inertia. The game builds it and switches its
// input on and off, but nothing calls `LateTick` from the frame loop, so no gesture pans the camera.
// The ground plane is x-y; the target's height (z) is set to 0 by every pan step.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/tween/tween.hpp"
#include "game/shell/camera/camera_spec.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

namespace engine {
class TweenManager;
}

namespace game {

class TouchGestures;

class CameraMove {
public:
    static constexpr float MinAnimatedDistance = 0.5f;

    /// Every argument must outlive the controller; `plane` may be null, and then `spec` gives the depth
    /// plane.
    CameraMove(CameraTargetedView& cameraView, const CameraMoveSpec& spec, TouchGestures& gestures,
               engine::TweenManager& tweens, BoundedPlane* plane = nullptr);
    ~CameraMove();
    CameraMove(const CameraMove&) = delete;
    CameraMove& operator=(const CameraMove&) = delete;

    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 position);
    bool IsMoving() const;
    bool IsMoved() const { return _isMoved; }
    runtime::Event<bool> OnChangeMoveState;

    void Initialize();
    void StopAnimation();
    /// Moves the target to the ground point; at once (completed task) for 0.5 or less away or a
    /// duration of 0.001 s or less, otherwise by an in-out quadratic tween. The task ends cancelled
    /// when the animation is stopped first.
    runtime::Task<> TargetByPosition(engine::Vector2 globalPos, float duration = 0.5f);
    void SetActive(bool active) { _userInputActive = active; }
    bool Active() const { return _userInputActive; }
    void LateTick(float deltaTime);
    void ContinueScrolling(float deltaTime);

    engine::Vector2 Velocity() const { return _cameraVelocity; }

private:
    void SetIsMoved(bool moved);
    engine::Vector3 ClampToPlane(engine::Vector3 p) const;
    engine::Vector3 ScreenToWorldDelta(engine::Vector2 last, engine::Vector2 current) const;

    CameraTargetedView& _cameraView;
    const CameraMoveSpec& _spec;
    TouchGestures& _gestures;
    engine::TweenManager& _tweens;
    BoundedPlane* _plane;
    engine::Vector2 _cameraVelocity;
    bool _userInputActive = false;
    bool _isAnimating = false;
    engine::TweenHandle _tween;
    bool _isMoved = false;
};

} // namespace game
