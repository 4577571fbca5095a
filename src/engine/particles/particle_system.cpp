#include "engine/particles/particle_system.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "foundation/random/random.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180;

Vector3 Direction(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad), 0};
}
Vector3 Turn(Vector3 v, float degrees) {
    float c = std::cos(degrees * DegToRad), s = std::sin(degrees * DegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

Color Gradient::Evaluate(float t) const {
    if (keys.empty())
        return Color::White();
    if (t <= keys.front().time)
        return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float span = b.time - a.time;
            return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    return keys.back().color;
}

ParticleSystem::ParticleSystem()
    : _random(std::make_unique<foundation::Random>(0x9a271c1e5ULL)) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::SetRandomSeed(std::uint64_t seed) {
    *_random = foundation::Random(seed);
}

float ParticleSystem::Draw(const MinMax& range) {
    if (range.min == range.max)
        return range.min;
    return range.min + (range.max - range.min) * static_cast<float>(_random->NextDouble());
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren)
        return {this};
    return Owner().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* s : Family(withChildren)) {
        if (!s->_playing) {
            s->_time = 0;
            s->_emitCarry = 0;
        }
        s->_particles.reserve(static_cast<size_t>(std::max(s->main.maxParticles, 0)));
        s->_playing = true;
        s->_emitting = true;
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (auto* s : Family(withChildren)) {
        s->_emitting = false;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            s->_particles.clear();
            s->_playing = false;
        } else if (s->_particles.empty()) {
            s->_playing = false;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* s : Family(withChildren))
        s->_particles.clear();
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
    switch (main.simulationSpace) {
    case SimulationSpace::Local:
        return GetTransform().LocalToWorld();
    case SimulationSpace::World:
        return Matrix4x4::Identity();
    case SimulationSpace::Custom:
        return main.customSpace ? main.customSpace->LocalToWorld() : Matrix4x4::Identity();
    }
    return Matrix4x4::Identity();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(_particles.size()) >= main.maxParticles)
        return;
    Vector3 pos, dir{0, 1, 0};
    const float u = static_cast<float>(_random->NextDouble());
    const float v = static_cast<float>(_random->NextDouble());
    switch (shape.type) {
    case ParticleShape::Point:
        dir = Direction(u * shape.arc);
        break;
    case ParticleShape::Circle:
        dir = Direction(u * shape.arc);
        pos = dir * (shape.radius * std::sqrt(v));
        break;
    case ParticleShape::Cone: {
        float across = (u * 2 - 1) * shape.radius;
        pos = {across, 0, 0};
        // Particles leaving the edge of the base lean out by the full angle.
        float lean = shape.radius > 0 ? across / shape.radius : (v * 2 - 1);
        dir = Turn({0, 1, 0}, -lean * shape.angle);
        break;
    }
    case ParticleShape::Rectangle:
        pos = {(u - 0.5f) * shape.size.x, (v - 0.5f) * shape.size.y, 0};
        break;
    }
    pos = Turn(pos, shape.rotation);
    dir = Turn(dir, shape.rotation);
    if (main.simulationSpace != SimulationSpace::Local) {
        const Transform& t = GetTransform();
        Vector3 worldPos = t.TransformPoint(pos);
        Vector3 worldDir = t.LocalToWorld().MultiplyVector(dir);
        if (main.simulationSpace == SimulationSpace::Custom && main.customSpace) {
            Matrix4x4 toCustom = main.customSpace->WorldToLocal();
            pos = toCustom.MultiplyPoint3x4(worldPos);
            dir = toCustom.MultiplyVector(worldDir);
        } else {
            pos = worldPos;
            dir = worldDir;
        }
    }
    Particle p;
    p.position = pos;
    p.velocity = dir.Normalized() * Draw(main.startSpeed);
    p.startLifetime = std::max(Draw(main.startLifetime), 1e-4f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = Draw(main.startSize);
    p.size = p.startSize;
    p.rotation = Draw(main.startRotation);
    p.angularVelocity = Draw(main.angularVelocity);
    const auto& c = main.startColor;
    p.startColor = c.min == c.max ? c.min : Lerp(c.min, c.max, static_cast<float>(_random->NextDouble()));
    p.color = p.startColor;
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime < 0)
        return;
    // Age and move what lives, then emit, so that new particles start at their birth place.
    const float damping = std::clamp(1 - main.velocityDamping * deltaTime, 0.0f, 1.0f);
    for (auto& p : _particles) {
        p.remainingLifetime -= deltaTime;
        p.velocity = (p.velocity + main.gravity * deltaTime) * damping;
        p.position += p.velocity * deltaTime;
        p.rotation += p.angularVelocity * deltaTime;
        float age = std::clamp(1 - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
        p.size = sizeOverLifetime.Empty() ? p.startSize : p.startSize * sizeOverLifetime.Evaluate(age);
        p.color =
            colorOverLifetime.keys.empty() ? p.startColor : p.startColor * colorOverLifetime.Evaluate(age);
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (_playing && _emitting) {
        const float duration = std::max(main.duration, 0.01f);
        float remaining = deltaTime;
        while (true) {
            float step = std::min(remaining, std::max(duration - _time, 0.0f));
            float from = _time, to = _time + step;
            for (const auto& b : emission.bursts)
                if (b.count > 0 && b.time >= from && (b.time < to || (b.time == to && to >= duration)))
                    Emit(b.count);
            _emitCarry += static_cast<double>(emission.rateOverTime) * emission.rateMultiplier * step;
            int whole = static_cast<int>(std::floor(_emitCarry));
            _emitCarry -= whole;
            Emit(whole);
            _time = to;
            remaining -= step;
            if (_time < duration)
                break;
            if (!main.looping) {
                _emitting = false;
                break;
            }
            _time = 0;
            if (remaining <= 0)
                break;
        }
    }
    if (_playing && !_emitting && _particles.empty())
        _playing = false;
}

void ParticleSystem::Awake() {
    if (main.playOnAwake)
        Play(false);
}

void ParticleSystem::Update() {
    const auto& time = GetWorld().GetTime();
    Simulate(main.unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleSystem::Reflect(runtime::ClassBuilder<ParticleSystem>& t) {
    auto range = [&t](const char* name, MinMax Main::* member) {
        t.Property(
            name,
            [member](const ParticleSystem& p) { return Vector2{(p.main.*member).min, (p.main.*member).max}; },
            [member](ParticleSystem& p, Vector2 v) { p.main.*member = MinMax(v.x, v.y); });
    };
    t.Property(
         "duration", [](const ParticleSystem& p) { return p.main.duration; },
         [](ParticleSystem& p, float v) { p.main.duration = v; })
        .Property(
            "looping", [](const ParticleSystem& p) { return p.main.looping; },
            [](ParticleSystem& p, bool v) { p.main.looping = v; })
        .Property(
            "playOnAwake", [](const ParticleSystem& p) { return p.main.playOnAwake; },
            [](ParticleSystem& p, bool v) { p.main.playOnAwake = v; });
    range("startLifetime", &Main::startLifetime);
    range("startSpeed", &Main::startSpeed);
    range("startSize", &Main::startSize);
    range("startRotation", &Main::startRotation);
    range("angularVelocity", &Main::angularVelocity);
    t.Property(
         "startColorMin", [](const ParticleSystem& p) { return p.main.startColor.min; },
         [](ParticleSystem& p, Color v) { p.main.startColor.min = v; })
        .Property(
            "startColorMax", [](const ParticleSystem& p) { return p.main.startColor.max; },
            [](ParticleSystem& p, Color v) { p.main.startColor.max = v; })
        .Property(
            "gravity", [](const ParticleSystem& p) { return p.main.gravity; },
            [](ParticleSystem& p, Vector3 v) { p.main.gravity = v; })
        .Property(
            "velocityDamping", [](const ParticleSystem& p) { return p.main.velocityDamping; },
            [](ParticleSystem& p, float v) { p.main.velocityDamping = v; })
        .Property(
            "maxParticles", [](const ParticleSystem& p) { return p.main.maxParticles; },
            [](ParticleSystem& p, int v) { p.main.maxParticles = v; })
        .Property(
            "simulationSpace", [](const ParticleSystem& p) { return p.main.simulationSpace; },
            [](ParticleSystem& p, SimulationSpace v) { p.main.simulationSpace = v; })
        .Property(
            "unscaledTime", [](const ParticleSystem& p) { return p.main.unscaledTime; },
            [](ParticleSystem& p, bool v) { p.main.unscaledTime = v; })
        .Property(
            "rateOverTime", [](const ParticleSystem& p) { return p.emission.rateOverTime; },
            [](ParticleSystem& p, float v) { p.emission.rateOverTime = v; })
        .Property(
            "shape", [](const ParticleSystem& p) { return p.shape.type; },
            [](ParticleSystem& p, ParticleShape v) { p.shape.type = v; })
        .Property(
            "shapeRadius", [](const ParticleSystem& p) { return p.shape.radius; },
            [](ParticleSystem& p, float v) { p.shape.radius = v; })
        .Property(
            "shapeAngle", [](const ParticleSystem& p) { return p.shape.angle; },
            [](ParticleSystem& p, float v) { p.shape.angle = v; })
        .Property(
            "shapeArc", [](const ParticleSystem& p) { return p.shape.arc; },
            [](ParticleSystem& p, float v) { p.shape.arc = v; })
        .Field("sortingLayer", &ParticleSystem::sortingLayer)
        .Field("sortingOrder", &ParticleSystem::sortingOrder);
}

} // namespace engine
