/*
 * Steers particles by changing their velocities each frame: LateUpdate runs Attract, which first
 * lets RefreshTarget update the shared target and then pulls toward it. PlayAsync sets that target
 * for the length of one burst. The derived class supplies the target through a stored function,
 * built by MakeFollow for the kind of canvas and run by Call, which also retires it once its
 * object is dead.
 */
#include "toolkit/effects/particle_gravity_point.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

#include <algorithm>
#include <limits>

namespace toolkit {

using engine::Vector3;

void ParticleGravityPoint::Init() {
    if (_inited)
        return;
    _inited = true;
    const auto& bursts = _ps->emission.bursts;
    // Has to be read before PlayAsync overwrites the burst's count, hence the run-once flag;
    // otherwise a small burst would lower the cap for later ones.
    int count = bursts.empty() ? 0 : bursts.front().count;
    _maxBurstCount =
        static_cast<std::int16_t>(std::clamp<int>(count, 0, std::numeric_limits<std::int16_t>::max()));
}

runtime::Task<> ParticleGravityPoint::PlayAsync(engine::Ref<ParticleGravityPoint> self,
                                                runtime::FrameScheduler& scheduler, Vector3 targetWorldPos,
                                                int objectCount, runtime::CancellationToken token) {
    self->Init();
    self->_targetWorldPos = targetWorldPos;
    self->Owner().SetActive(true);
    engine::ParticleSystem& ps = *self->_ps;
    // With a designed count of 30, a request for 50 plays 30 and a request for 0 plays 1.
    int count = std::max(1, std::min(objectCount, static_cast<int>(self->_maxBurstCount)));
    if (ps.emission.bursts.empty())
        ps.emission.bursts.push_back({});
    ps.emission.bursts.front().count = count;
    ps.Play(true);
    co_await scheduler.Delay(ps.main.duration, token);
    // The component may have been destroyed during the wait, so the reference is tested before it
    // is used.
    if (self)
        self->_targetWorldPos.reset();
}

void ParticleGravityPoint::Attract() {
    RefreshTarget();
    if (!_targetWorldPos)
        return;
    engine::ParticleSystem& ps = *_ps;
    auto particles = ps.Particles();
    if (particles.empty())
        return;
    Vector3 target = *_targetWorldPos;
    Vector3 t, r;
    switch (ps.main.simulationSpace) {
    case engine::SimulationSpace::Local: {
        // In local space the emitter is the origin, so the target position is also the direction
        // from emitter to target. Depth is flattened to the emitter's plane in both this case and
        // the next.
        Vector3 p = GetTransform().InverseTransformPoint(target);
        t = {p.x, p.y, 0};
        r = t;
        break;
    }
    case engine::SimulationSpace::World: {
        Vector3 own = GetTransform().Position();
        t = {target.x, target.y, own.z};
        r = t - own;
        break;
    }
    case engine::SimulationSpace::Custom:
        break;
    }
    float duration = ps.main.duration;
    float progress = duration > 0 ? ps.Time() / duration : 0;
    float k = GetWorld().GetTime().deltaTime * _forceCurve.Evaluate(progress) * _forceScale;
    for (engine::Particle& particle : particles) {
        if (particle.remainingLifetime < 0)
            continue;
        // The pull has the same strength at any distance, as only the direction is used. A
        // particle is past the target when that direction opposes r: with the emitter at x = 0,
        // the target at 10 and the particle at 11, d is -1, the product is -10 and the particle is
        // ended.
        Vector3 d = (t - particle.position).Normalized();
        if (engine::Dot(d, r) < 0)
            particle.remainingLifetime = -1;
        else
            particle.velocity += d * k;
    }
}

void ParticleGravityPointTemp::SetTargetUI(engine::RectTransform& target) {
    _targetWorldPos = target.Position();
}

std::function<Vector3()> ParticleGravityPointTemp::MakeFollow(engine::Transform& target, std::uint64_t id) {
    engine::Ref<engine::Transform> followed(target);
    // Canvas and render mode are looked up once, here, so a later change of either does not alter
    // a function already made.
    auto* canvas = target.Owner().GetComponentInParent<engine::Canvas>();
    auto mainCamera = [this]() -> engine::Camera& {
        engine::Camera* camera = engine::Camera::Main(GetWorld());
        if (!camera)
            throw runtime::InvalidOperationException(
                "ParticleGravityPointTemp: the world has no main camera");
        return *camera;
    };
    if (!canvas || canvas->renderMode == engine::RenderMode::WorldSpace)
        return [this, followed, id]() {
            if (!followed) {
                _dropId = id;
                return Vector3::Zero();
            }
            return followed->Position();
        };
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay)
        return [this, followed, id, mainCamera]() {
            if (!followed) {
                _dropId = id;
                return Vector3::Zero();
            }
            // On an overlay canvas the element's position is itself treated as a screen position,
            // so one conversion is enough.
            return mainCamera().ScreenToWorldPoint(followed->Position());
        };
    engine::Ref<engine::Canvas> canvasRef(canvas);
    return [this, followed, canvasRef, id, mainCamera]() {
        const engine::Camera* camera = canvasRef ? canvasRef->worldCamera.Get() : nullptr;
        if (!followed || !camera) {
            _dropId = id;
            return Vector3::Zero();
        }
        // The canvas has its own camera, so the position goes to the screen through that one and
        // back into the world through the main camera.
        return mainCamera().ScreenToWorldPoint(camera->WorldToScreenPoint(followed->Position()));
    };
}

Vector3 ParticleGravityPointTemp::Call(const std::function<Vector3()>& fn) {
    std::function<Vector3()> copy = fn; // the call may replace the stored function
    Vector3 value = copy();
    // A function that found its target dead left its id in _dropId. Only a match with the stored
    // follow removes it, so a one-time SetTarget cannot cancel an earlier follow.
    if (_dropId != 0 && _dropId == _followId) {
        _follow = nullptr;
        _followId = 0;
    }
    _dropId = 0;
    return value;
}

void ParticleGravityPointTemp::SetTarget(engine::Transform& target, bool refreshPositionOnUpdate) {
    // Ids start at 1 because 0 means none in _followId and _dropId.
    std::uint64_t id = ++_nextId;
    auto fn = MakeFollow(target, id);
    if (refreshPositionOnUpdate) {
        // Stored before the first call, so that Call can match the id and drop the follow straight
        // away if needed.
        _follow = fn;
        _followId = id;
    }
    _targetWorldPos = Call(fn);
}

void ParticleGravityPointTemp::RefreshTarget() {
    if (_follow)
        _targetWorldPos = Call(_follow);
}

} // namespace toolkit
