/*
 * Steps particle systems by known amounts of time and checks counts, play states and particle
 * values against figures worked out by hand. Make builds a system with steady defaults in the
 * fixture's World, a test overrides its settings, and Run or Simulate then advances it directly.
 * The time-scale test goes through the world's frame calls instead, because that is where scaled
 * and unscaled time differ.
 */
#include "engine/particles/particle_system.hpp"
#include "engine/scene/world.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticlesTest : public ::testing::Test {
protected:
    ParticleSystem& Make(const char* name = "fx", Transform* parent = nullptr) {
        auto& o = parent ? world.CreateObject(name, *parent) : world.CreateObject(name);
        auto& ps = o.AddComponent<ParticleSystem>();
        // Ten seconds outlasts the runs that keep this default, so a changed count there comes
        // from emission or clearing, not from particles dying of age.
        ps.main.startLifetime = 10;
        ps.main.startSpeed = 1;
        ps.emission.rateOverTime = 10;
        return ps;
    }
    static void Run(ParticleSystem& ps, float seconds, float step = 0.05f) {
        // The small margin absorbs rounding in the summed t. Without it, a sum just under the
        // limit could add an extra step, making one second 21 steps of 0.05 instead of 20.
        for (float t = 0; t < seconds - 1e-4f; t += step)
            ps.Simulate(step);
    }
    World world;
};

TEST_F(ParticlesTest, RateAndMultiplierOverTime) {
    auto& ps = Make();
    EXPECT_TRUE(ps.IsPlaying()); // plays on wake
    Run(ps, 1);
    EXPECT_EQ(ps.ParticleCount(), 10);
    ps.emission.rateMultiplier = 3;
    // Ten a second times 3 adds 30 to the 10 already alive. A multiplier of 0 later adds none and
    // leaves the 40 in place.
    Run(ps, 1);
    EXPECT_EQ(ps.ParticleCount(), 40);
    ps.emission.rateMultiplier = 0;
    Run(ps, 1);
    EXPECT_EQ(ps.ParticleCount(), 40);
}

TEST_F(ParticlesTest, BurstsPerCycleAndZeroCountBurst) {
    auto& ps = Make();
    ps.emission.rateOverTime = 0;
    ps.main.duration = 1;
    // The empty burst comes first to show that it emits nothing and does not hold back the burst
    // at the same time after it.
    ps.emission.bursts = {{0, 0}, {0, 3}, {0.5f, 5}};
    ps.Simulate(0.25f);
    EXPECT_EQ(ps.ParticleCount(), 3);
    // Time goes from 0.25 to 0.75 and passes the burst at 0.5, so 3 + 5 = 8.
    ps.Simulate(0.5f);
    EXPECT_EQ(ps.ParticleCount(), 8);
    ps.Simulate(0.5f); // crosses into the next cycle: its first burst again
    EXPECT_EQ(ps.ParticleCount(), 11);
    // 0.25 + 0.5 + 0.5 = 1.25, which wraps to 0.25 in a one-second cycle.
    EXPECT_NEAR(ps.Time(), 0.25f, 1e-5);
    // Playing a burst must not use up the count in the settings, or later cycles would emit less.
    EXPECT_EQ(ps.emission.bursts[1].count, 3);
}

TEST_F(ParticlesTest, NonLoopingEndsWhenTheLastParticleDies) {
    auto& ps = Make();
    ps.main.looping = false;
    ps.main.duration = 1;
    ps.main.startLifetime = 0.5f;
    Run(ps, 1);
    EXPECT_FALSE(ps.IsEmitting());
    // Emission ends at one second, but the system counts as playing while particles are left. The
    // next 0.6 seconds outlast the 0.5 second lifetime of the youngest one.
    EXPECT_TRUE(ps.IsPlaying());
    Run(ps, 0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticlesTest, StopEmittingVersusStopAndClearWithChildren) {
    auto& parent = Make("parent");
    auto& child = Make("child", &parent.GetTransform());
    Run(parent, 1);
    Run(child, 1);
    // Without arguments, Stop reaches the child too and only ends emission, so the ten live
    // particles keep the parent playing.
    parent.Stop();
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsEmitting());
    Run(parent, 1);
    EXPECT_EQ(parent.ParticleCount(), 10); // they live on
    parent.Stop(true, StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(child.IsPlaying());
    // False limits Play to this system, whereas the plain call below starts the child as well.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    // Speed, size and colour are ranges, so each particle depends on random draws. The seed is set
    // before the first step, since particles already emitted would have used other draws.
    auto setup = [](ParticleSystem& ps) {
        ps.main.startSpeed = {1, 5};
        ps.main.startSize = {0.5f, 2};
        ps.main.startColor = {Color(1, 0, 0), Color(0, 0, 1)};
        ps.shape.type = ParticleShape::Circle;
        ps.SetRandomSeed(42);
    };
    auto& a = Make("a");
    auto& b = Make("b");
    setup(a);
    setup(b);
    Run(a, 1);
    Run(b, 1);
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    for (int i = 0; i < a.ParticleCount(); ++i) {
        EXPECT_EQ(a.Particles()[static_cast<size_t>(i)].position,
                  b.Particles()[static_cast<size_t>(i)].position);
        EXPECT_EQ(a.Particles()[static_cast<size_t>(i)].color, b.Particles()[static_cast<size_t>(i)].color);
    }
    auto& c = Make("c");
    setup(c);
    // Replaces the 42 from setup while no particle exists yet, so the whole run follows the new
    // seed.
    c.SetRandomSeed(43);
    Run(c, 1);
    EXPECT_NE(a.Particles()[0].velocity, c.Particles()[0].velocity);
}

TEST_F(ParticlesTest, ShapesGravityDampingAndLifetimeCurves) {
    auto& ps = Make();
    ps.emission.rateOverTime = 0;
    ps.shape.type = ParticleShape::Rectangle;
    ps.shape.size = {4, 2};
    // With no starting speed, the velocity after one second is gravity alone: -10 * 1 on y.
    ps.main.startSpeed = 0;
    ps.main.startLifetime = 2;
    ps.main.gravity = {0, -10, 0};
    ps.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    ps.colorOverLifetime.keys = {{0, Color::White()}, {1, Color(1, 1, 1, 0)}};
    ps.Emit(50);
    for (auto& p : ps.Particles()) {
        EXPECT_LE(std::abs(p.position.x), 2);
        EXPECT_LE(std::abs(p.position.y), 1);
    }
    ps.Simulate(1);
    EXPECT_EQ(ps.Particles()[0].velocity, Vector3(0, -10, 0));
    // One second of a two-second lifetime is the halfway point, where both the size curve and the
    // alpha fade from 1 to 0 give 0.5.
    EXPECT_NEAR(ps.Particles()[0].size, 0.5f, 1e-5);
    EXPECT_NEAR(ps.Particles()[0].color.a, 0.5f, 1e-5);

    auto& cone = Make("cone");
    cone.emission.rateOverTime = 0;
    cone.shape.angle = 30;
    cone.main.velocityDamping = 0.5f;
    cone.Emit(50);
    for (auto& p : cone.Particles())
        EXPECT_GE(p.velocity.y, std::cos(30.5f * 3.14159265f / 180)); // within the cone, speed 1
    // Damping of 0.5 over one second halves the starting speed of 1.
    cone.Simulate(1);
    EXPECT_NEAR(cone.Particles()[0].velocity.Length(), 0.5f, 1e-4);
}

TEST_F(ParticlesTest, SimulationSpacesAndSteering) {
    auto& local = Make("local");
    auto& inWorld = Make("world");
    inWorld.main.simulationSpace = SimulationSpace::World;
    for (auto* ps : {&local, &inWorld}) {
        ps->emission.rateOverTime = 0;
        ps->main.startSpeed = 0;
        ps->shape.type = ParticleShape::Point;
        ps->GetTransform().SetPosition({100, 0, 0});
        ps->Emit(1);
        // Moving the emitter after the emission tells the spaces apart: the local particle follows
        // to x 200, the world one stays at 100.
        ps->GetTransform().SetPosition({200, 0, 0});
    }
    EXPECT_EQ(local.SimulationToWorld().MultiplyPoint3x4(local.Particles()[0].position), Vector3(200, 0, 0));
    EXPECT_EQ(inWorld.SimulationToWorld().MultiplyPoint3x4(inWorld.Particles()[0].position),
              Vector3(100, 0, 0));

    auto& custom = Make("custom");
    auto& hud = world.CreateObject("hud").GetTransform();
    hud.SetPosition({10, 10, 0});
    custom.main.simulationSpace = SimulationSpace::Custom;
    custom.emission.rateOverTime = 0;
    custom.main.customSpace = &hud;
    custom.main.startSpeed = 0;
    custom.shape.type = ParticleShape::Point;
    custom.Emit(1);
    // The emitter sits at the origin, which seen from the hud at (10, 10, 0) is (-10, -10, 0).
    EXPECT_EQ(custom.Particles()[0].position, Vector3(-10, -10, 0));

    // An attractor writes the live particles.
    custom.Particles()[0].velocity = {5, 0, 0};
    custom.Particles()[0].remainingLifetime = 0.1f;
    // The written velocity moves it 5 * 0.05 = 0.25 along x, and 0.05 seconds of life remain, so
    // the next step of 0.1 removes it.
    custom.Simulate(0.05f);
    EXPECT_EQ(custom.Particles()[0].position, Vector3(-9.75f, -10, 0));
    custom.Simulate(0.1f);
    EXPECT_EQ(custom.ParticleCount(), 0);
}

TEST_F(ParticlesTest, UnscaledTimeRunsAtTimeScaleZero) {
    auto& scaled = Make("scaled");
    auto& unscaled = Make("unscaled");
    unscaled.main.unscaledTime = true;
    world.GetTime().timeScale = 0;
    for (int i = 0; i < 10; ++i) {
        // Ten frames of 0.1 make one unscaled second, hence ten particles at the default rate,
        // while the scaled system sees no time pass.
        world.BeginFrame(0.1f);
        world.Update();
        world.EndFrame();
    }
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 10);
}

} // namespace
} // namespace engine
