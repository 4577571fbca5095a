// Pulls the live particles of a particle system toward a target point once per frame (late update),
// harder as the system's playback advances along `_forceCurve`, and removes each particle once it has
// flown past the target (seen from the emitter). Without a target it does nothing. One pass over the
// live particles per frame, no allocation.
//
// `ParticleGravityPoint` aims at a fixed world point; `ParticleGravityPointTemp` can also follow a
// scene object, a user-interface element on a canvas included. A followed object that dies sends the
// particles to the world origin from then on (until a new target is set).
#pragma once

#include "engine/animation/curve.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class ParticleSystem;
class RectTransform;
class Transform;
} // namespace engine
namespace runtime {
class FrameScheduler;
}

namespace toolkit {

class ParticleGravityPoint : public engine::Behaviour {
public:
    /// Pull at playback time / duration, times `_forceScale`; an ease-in-out rise from 0 to 1.
    engine::AnimationCurve _forceCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    /// Acceleration at curve value 1, units per second squared.
    float _forceScale = 1;
    /// Required; normally the system on the same object.
    engine::Ref<engine::ParticleSystem> _ps;
    std::optional<engine::Vector3> _targetWorldPos;

    /// Remembers burst 0's designed count (once).
    void Init();
    /// Aims at `targetWorldPos`, activates the object, plays a burst of `objectCount` (at least 1, at
    /// most the designed count) and waits the system's duration of scaled time, then clears the
    /// target. Cancelling ends it with `OperationCanceledException` and leaves the target set.
    static runtime::Task<> PlayAsync(engine::Ref<ParticleGravityPoint> self,
                                     runtime::FrameScheduler& scheduler, engine::Vector3 targetWorldPos,
                                     int objectCount, runtime::CancellationToken token = {});

    /// One frame of pulling (LateUpdate calls it).
    void Attract();

protected:
    void Awake() override { Init(); }
    void LateUpdate() override { Attract(); }
    /// Refreshes the target before the pull (following).
    virtual void RefreshTarget() {}

private:
    bool _inited = false;
    std::int16_t _maxBurstCount = 0;
};

class ParticleGravityPointTemp final : public ParticleGravityPoint {
public:
    /// Aims at the element's current world position (not followed; an earlier follow stays).
    void SetTargetUI(engine::RectTransform& target);
    /// Aims at the target, converted into the main camera's world when it is on a screen-space
    /// canvas; with `refreshPositionOnUpdate` it is followed every frame (otherwise an earlier follow
    /// stays in force). `InvalidOperationException` when a screen-space canvas needs a main camera and
    /// the world has none.
    void SetTarget(engine::Transform& target, bool refreshPositionOnUpdate);
    bool IsFollowing() const { return static_cast<bool>(_follow); }

protected:
    void RefreshTarget() override;

private:
    std::function<engine::Vector3()> MakeFollow(engine::Transform& target, std::uint64_t id);
    /// Runs a follow function; a function that found its target dead is dropped after its call.
    engine::Vector3 Call(const std::function<engine::Vector3()>& fn);

    std::function<engine::Vector3()> _follow;
    std::uint64_t _followId = 0;
    std::uint64_t _nextId = 0;
    std::uint64_t _dropId = 0;
};

} // namespace toolkit
