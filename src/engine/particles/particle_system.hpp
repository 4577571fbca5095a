// A CPU particle system. Each update (scaled time, or unscaled with `main.unscaledTime`) it emits by
// rate and bursts, then moves, ages, resizes, recolours and removes particles. `Particles()` is the
// live list, in order of birth, for a renderer to turn into quads and for code (an attractor) to steer:
// positions there are in simulation space; `SimulationToWorld()` maps them to the world.
//
// Playing: a system plays its `duration`, then starts again (`looping`) or stops emitting; it counts as
// stopped once its last particle has died. `Stop` stops emitting and lets particles live out their
// lives (or clears them); `Play`, `Stop` and `Clear` act on child systems too unless told not to.
// Randomness comes from the system's own generator, seeded by `SetRandomSeed`: the same seed and the
// same steps give the same particles.
//
// Cost: an update is linear in the live particles and allocates nothing once the list has grown to
// `maxParticles` (reserved at `Play`).
#pragma once

#include "engine/animation/curve.hpp"
#include "engine/math/matrix.hpp"
#include "engine/particles/particle.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace foundation {
class Random;
}

namespace engine {

class Transform;

enum class SimulationSpace : std::uint8_t { Local, World, Custom };
enum class ParticleShape : std::uint8_t {
    Point,     ///< at the centre, in a random direction within `arc`
    Circle,    ///< inside a disc of `radius` within `arc`, moving outward
    Cone,      ///< across a base of width 2 * `radius`, moving up within `angle` of the axis
    Rectangle, ///< inside a rectangle of `size` around the centre, moving up
};
enum class StopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0; ///< seconds into each cycle
    int count = 0;  ///< 0 emits nothing
};

class ParticleSystem final : public Behaviour {
public:
    struct Main {
        float duration = 5;
        bool looping = true;
        bool playOnAwake = true;
        MinMax startLifetime = 5;
        MinMax startSpeed = 5;
        MinMax startSize = 1;
        MinMax startRotation = 0; ///< degrees
        MinMax angularVelocity = 0;
        MinMaxColor startColor;
        Vector3 gravity;           ///< units per second squared, in simulation space
        float velocityDamping = 0; ///< fraction of speed lost per second
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        Ref<Transform> customSpace; ///< the space for `SimulationSpace::Custom`
        bool unscaledTime = false;
    } main;
    struct Emission {
        float rateOverTime = 10;
        float rateMultiplier = 1;
        std::vector<ParticleBurst> bursts;
    } emission;
    struct Shape {
        ParticleShape type = ParticleShape::Cone;
        float radius = 1;
        float angle = 25; ///< cone half-angle, degrees
        float arc = 360;  ///< degrees of a point or circle, counter-clockwise from +x
        Vector2 size{1, 1};
        float rotation = 0; ///< turns the shape's up axis, degrees
    } shape;
    AnimationCurve sizeOverLifetime; ///< multiplier by age 0..1; none when empty
    Gradient colorOverLifetime;      ///< multiplier by age 0..1; none without keys
    int sortingLayer = 0;
    int sortingOrder = 0;

    ParticleSystem();
    ~ParticleSystem() override;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, whatever the state.
    void Emit(int count);
    /// Advances by `deltaTime`; `Update` calls it with the frame's time.
    void Simulate(float deltaTime);

    /// Playing: started and not yet stopped (emitting, or waiting for its particles to die).
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    /// Playing or still has particles.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    /// Seconds into the current cycle.
    float Time() const { return _time; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }

    void SetRandomSeed(std::uint64_t seed);
    /// The matrix from simulation space to world space.
    Matrix4x4 SimulationToWorld() const;

    /// Scene files set the main, emission and shape settings as flat fields; a range is `[min, max]`.
    static void Reflect(runtime::ClassBuilder<ParticleSystem>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitOne();
    float Draw(const MinMax& range);
    std::vector<ParticleSystem*> Family(bool withChildren);

    std::vector<Particle> _particles;
    std::unique_ptr<foundation::Random> _random;
    float _time = 0;
    double _emitCarry = 0;
    bool _playing = false;
    bool _emitting = false;
};

} // namespace engine
