// Sheet animation steps, the attractor's pull and the animator status relays.
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "toolkit/effects/animator_events_broadcast.hpp"
#include "toolkit/effects/animator_state_status.hpp"
#include "toolkit/effects/particle_gravity_point.hpp"
#include "toolkit/effects/texture_sheet_animation.hpp"
#include "toolkit/effects/ui_vector_graphics.hpp"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using engine::Vector2;
using engine::Vector3;

// The sheet has 2 x 2 cells, hence the scale of 0.5, and runs at 30 frames per second. Frame 3 is
// column 1, row 1, at offset (0.5, 0.5); one more step would be frame 4 and wraps to 0.
TEST(TextureSheetAnimationTest, StepsInFloatAndLoops) {
    engine::World world;
    auto& object = world.CreateObject("Sheet");
    object.AddComponent<engine::SpriteRenderer>();
    auto& sheet = object.AddComponent<TextureSheetAnimation>();
    EXPECT_EQ(sheet.GetMaterial().textureScale, (Vector2{0.5f, 0.5f}));
    sheet.Step(0.1f); // three whole frames, no remainder lost
    EXPECT_EQ(sheet.Frame(), 3);
    EXPECT_EQ(sheet.GetMaterial().textureOffset, (Vector2{0.5f, 0.5f}));
    sheet.Step(1.0f / 30);
    EXPECT_EQ(sheet.Frame(), 0);

    sheet._dimensions = {0, 0}; // below 1 counts as 1
    // Run again so that the changed dimensions take effect. With a single cell, the frame stays 0
    // however much time passes.
    sheet.Initialize();
    sheet.Step(0.5f);
    EXPECT_EQ(sheet.Frame(), 0);
}

TEST(ParticleGravityPointTest, PullsTowardTheTargetAndRemovesThosePastIt) {
    engine::World world;
    auto& object = world.CreateObject("Coins");
    auto& ps = object.AddComponent<engine::ParticleSystem>();
    // World space lets the particle positions below be compared directly with the target's
    // position.
    ps.main.simulationSpace = engine::SimulationSpace::World;
    ps.main.duration = 1;
    // Particles start at rest, so a velocity found later comes from the attractor.
    ps.main.startSpeed = 0;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 5}};
    auto& attractor = object.AddComponent<ParticleGravityPointTemp>();
    attractor._ps = &ps;
    attractor._forceScale = 10;
    ps.Emit(2);
    // Writes made through this result reach the system's own particles, which is how the two are
    // placed by hand.
    auto particles = ps.Particles();
    particles[0].position = {5, 0, 0};  // between emitter and target
    particles[1].position = {20, 0, 0}; // beyond the target
    auto& target = world.CreateObject("Counter");
    target.GetTransform().SetPosition({10, 0, 0});
    attractor.SetTarget(target.GetTransform(), true);

    world.BeginFrame(0.1f);
    ps.Simulate(0.5f); // halfway through the duration: the default curve gives 0.5
    attractor.Attract();
    EXPECT_GT(ps.Particles()[0].velocity.x, 0);
    // A particle past the target is removed by giving it a negative remaining lifetime rather than
    // by erasing it from the list here.
    EXPECT_LT(ps.Particles()[1].remainingLifetime, 0);

    // The frame is ended before the next pull, so that the destroyed target is really gone when
    // the attractor looks for it.
    world.Destroy(target);
    world.EndFrame();
    attractor.Attract(); // the follow finds its target gone: the origin, and it stops following
    EXPECT_EQ(attractor._targetWorldPos, Vector3::Zero());
    EXPECT_FALSE(attractor.IsFollowing());
}

TEST(AnimatorStateStatusTest, FollowsRegisteredStatesOnce) {
    engine::World world;
    auto& object = world.CreateObject("Figure");
    auto& animator = object.AddComponent<engine::Animator>();
    auto& broadcast = object.AddComponent<AnimatorEventsBroadcast>();
    auto& statusObject = world.CreateObject("Status");
    // The component is added while its object is inactive, so that its event source is already set
    // when the object is activated.
    statusObject.SetActive(false);
    auto& status = statusObject.AddComponent<AnimatorStateStatus>();
    status._animatorEvents = &broadcast;
    statusObject.SetActive(true);
    status.RegisterStateListener("Idle");
    // Registering a name twice must not report its changes twice: the list below would then have
    // four entries instead of two.
    status.RegisterStateListener("Idle");
    std::vector<std::pair<std::string, bool>> changes;
    auto c =
        status.OnStateChanged.Subscribe([&](const std::string& n, bool a) { changes.emplace_back(n, a); });

    engine::AnimatorStateInfo idle{.name = "Idle"}, run{.name = "Run"};
    broadcast.StateEnter.Raise(animator, idle, 0);
    // Entering Run does not end Idle, which stays active until its own exit is raised. Run was not
    // registered, so it is neither tracked nor reported.
    broadcast.StateEnter.Raise(animator, run, 0);
    EXPECT_TRUE(status.IsStateActive("Idle"));
    EXPECT_FALSE(status.IsStateActive("Run"));
    broadcast.StateExit.Raise(animator, idle, 0);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"Idle", true}, {"Idle", false}}));
}

// Passes the corners on unchanged, so the mesh shows exactly what the base class hands to
// DoRenderVertices.
class Quad final : public UIVectorGraphics {
protected:
    void DoRenderVertices(engine::MeshBuffer& mesh, Vector2 lt, Vector2 rb) override {
        AddQuad(mesh, lt, rb, {0, 0}, {1, 1}, engine::Color::White());
    }
};

// A 100 x 50 rectangle around its centre spans -50 to 50 and -25 to 25. The corner named lt
// carries the right edge's x, so vertex 0 is (50, -25) and the opposite vertex 2 is (-50, 25).
TEST(UIVectorGraphicsTest, CornersHaveTheirXExchangedAndQuadsWindAsGiven) {
    engine::World world;
    auto& object = world.CreateUIObject("Vector");
    object.GetRectTransform()->SetSizeDelta({100, 50});
    auto& quad = object.AddComponent<Quad>();
    const engine::MeshBuffer& mesh = quad.Mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].position, (Vector2{50, -25})); // lt = (right, bottom)
    EXPECT_EQ(mesh.vertices[2].position, (Vector2{-50, 25}));
    // The two triangles share the diagonal between vertices 0 and 2. The order within each sets
    // the winding, so it is compared exactly.
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 2, 1, 3, 2, 0}));
}

} // namespace
} // namespace toolkit
