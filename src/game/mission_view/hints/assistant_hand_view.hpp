// The hint hand: an animated hand on the interface layer, placed over a point of the mission's world.
// It loops a tap over a station or a swipe that starts beside a counter, fading in as it starts and
// out when the hint ends. Hidden (alpha 0, nothing playing) when the scene loads; it lives with the
// location's interface scene and serves every mission.
//
// The hand's root should be a direct child of its canvas, anchored at the canvas's centre, so that a
// point of the canvas rectangle is the root's anchored position. A figure without clips of its own
// gets the built-in "tap", "swipe_motion" and "idle" loops (see `HintHandClips`).
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

namespace engine {
class AnimatedFigure;
class Camera;
class RectTransform;
} // namespace engine

namespace game {

class AssistantHandView final : public engine::Behaviour {
public:
    static constexpr const char* TapAnimName = "tap";
    static constexpr const char* SwipeMotion = "swipe_motion";
    static constexpr int DefaultTrack = 0;
    /// Seconds of a fade in or out.
    static constexpr float FadeTime = 0.3f;

    /// Moved to the hint's position.
    engine::Ref<engine::RectTransform> _root;
    /// Plays the loops; its alpha is the hand's visibility.
    engine::Ref<engine::AnimatedFigure> _handGraphic;
    /// The camera that shows the mission; the world's main camera when unset.
    engine::Ref<engine::Camera> _worldCam;
    /// The interface canvas's camera; the canvas's own (none for an overlay) when unset.
    engine::Ref<engine::Camera> _uiCam;

    /// Restarts the tap loop at a world point and fades in (not awaited). Cancelling `token` stops the
    /// fade where it is.
    void PlayTapAnimation(engine::Vector2 targetPos, runtime::CancellationToken token);
    /// The same with the swipe loop, starting at a world point.
    void PlaySwipeAnimation(engine::Vector2 start, runtime::CancellationToken token);
    /// Fades out, then stops the loop. Cancelled (by a newer call), it ends where the fade stopped and
    /// leaves the loop to whoever came next.
    runtime::Task<> Stop(runtime::CancellationToken token);
    /// A world point (z = 0) as the root's anchored position, through the cameras as they are now.
    engine::Vector2 WorldToAnchorPos(engine::Vector2 wrldPos) const;

protected:
    void Awake() override;

private:
    void Play(const char* clip, engine::Vector2 at, runtime::CancellationToken token);
    engine::TweenHandle Fade(float alpha, runtime::CancellationToken token);

    engine::TweenHandle _fade;
    runtime::CancellationTokenRegistration _fadeCancel;
};

} // namespace game
