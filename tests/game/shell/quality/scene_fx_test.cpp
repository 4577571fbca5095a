/*
 * Runs visual components in a real World, in steps of 0.1 s, and checks their timing, pooling and
 * effect on rendering state. Effects are set up on inactive templates, and the pool spawns running
 * copies that return themselves once finished. The fixture's Frame advances the world and the
 * frame scheduler together, so tweens and component timers see the same time. The last tests need
 * no frames: they check material copying and what happens when an object is activated.
 */
#include "engine/particles/particle_system.hpp"
#include "engine/register_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "foundation/register_types.hpp"
#include "game/shell/quality/multi_particles.hpp"
#include "game/shell/quality/opaque_sort_mode.hpp"
#include "game/shell/quality/quality_components.hpp"
#include "game/shell/quality/render_globals.hpp"
#include "game/shell/quality/renderer_property_block.hpp"
#include "game/shell/quality/tap_fx.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/pool/object_pool.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::SpriteRenderer;
using toolkit::ObjectPool;

class SceneFx : public ::testing::Test {
protected:
    SceneFx() {
        foundation::RegisterTypes(*registry);
        engine::RegisterTypes(*registry);
        auto m = registry->Module("Game");
        RegisterQualityComponents(m);
        ObjectPool::Bind(world, frames);
    }
    // The pool is reached through a global Instance(), so it is unbound here, before the world and
    // scheduler it was bound to are destroyed as members.
    ~SceneFx() override { ObjectPool::Unbind(); }

    // BeginFrame comes first because the scheduler is ticked with the times it sets. deltaTime
    // follows timeScale, so a scale of 0 stops scaled timers while frames still run.
    void Frame(float dt = 0.1f) {
        world.BeginFrame(dt);
        frames.Tick(world.GetTime().deltaTime, world.GetTime().unscaledDeltaTime);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    void Run(float seconds) {
        // The small margin absorbs rounding as t adds up: Run(0.3f) makes three frames, not a
        // fourth when t lands just under 0.3.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f)
            Frame();
    }
    /// An inactive template object, so that only its pooled copies run.
    SceneObject& Template(const char* name) {
        auto& object = world.CreateObject(name);
        object.SetActive(false);
        return object;
    }
    template <typename T>
    T* Spawn(T& templ) {
        return ObjectPool::Instance().Spawn(templ);
    }
    bool Spawned(const engine::Component& c) {
        return ObjectPool::Instance().Spawned().contains(c.InstanceId());
    }
    int ActiveTweens() { return ui::UiTweens::Of(world).ActiveCount(); }

    runtime::ScopedTypeRegistry registry;
    engine::World world;
    runtime::FrameScheduler frames;
    runtime::LogCapture log;
};

// ---- multi particles ----

TEST_F(SceneFx, MultiParticlesAutokillReturnsToThePoolAfterItsTime) {
    // With frames of 0.1 s, a time of 0 returns the effect on the first frame, 0.25 on the third
    // (0.3 is the first total to reach it), and -1 keeps it out for all 20 frames.
    struct Case {
        float autokill;
        int framesToRecycle; ///< 0: never within the run
    };
    for (Case c : {Case{0, 1}, Case{0.25f, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.autokill);
        auto& templ = Template("Burst").AddComponent<MultiParticles>();
        templ._autokillAfter = c.autokill;
        MultiParticles* fx = Spawn(templ);
        ASSERT_NE(fx, &templ);
        ASSERT_TRUE(fx->Owner().ActiveInHierarchy());
        int recycledAt = 0;
        for (int frame = 1; frame <= 20 && recycledAt == 0; ++frame) {
            Frame();
            if (!Spawned(*fx))
                recycledAt = frame;
        }
        EXPECT_EQ(recycledAt, c.framesToRecycle);
        // Going back to the pool deactivates the object but does not destroy it, so fx can still
        // be read here.
        EXPECT_EQ(fx->Owner().ActiveSelf(), c.framesToRecycle == 0);
        if (c.framesToRecycle != 0)
            EXPECT_EQ(fx->_autokillAfterTimer, -1);
    }
}

TEST_F(SceneFx, MultiParticlesPlaysEachSystemAfterItsDelayInScaledTime) {
    auto& root = Template("Sparks");
    auto& fx = root.AddComponent<MultiParticles>();
    engine::ParticleSystem* systems[2];
    for (int i = 0; i < 2; ++i) {
        auto& child = world.CreateObject("System" + std::to_string(i), root.GetTransform());
        systems[i] = &child.AddComponent<engine::ParticleSystem>();
        // Stops the systems from starting by themselves on activation, so that any playing seen
        // below was started by MultiParticles.
        systems[i]->main.playOnAwake = false;
    }
    // Both ends of each range are equal, so the delay picked from it is known: 0 for the first
    // system and 0.35 s for the second.
    fx._fxList = {{systems[0], foundation::RangeF(0.0f, 0.0f)},
                  {systems[1], foundation::RangeF(0.35f, 0.35f)}};
    root.SetActive(true);
    // Activation only sets the timers; even a zero delay waits for the next frame.
    EXPECT_FALSE(systems[0]->IsPlaying());
    EXPECT_FLOAT_EQ(fx._fxList[1].DelayTimer, 0.35f);

    // Starts the first system, whose timer then goes to -1, and leaves 0.35 - 0.1 = 0.25 s on the
    // second.
    Frame();
    EXPECT_TRUE(systems[0]->IsPlaying());
    EXPECT_EQ(fx._fxList[0].DelayTimer, -1);
    EXPECT_FALSE(systems[1]->IsPlaying());

    world.GetTime().timeScale = 0; // a paused game holds the delays
    Run(1);
    EXPECT_FALSE(systems[1]->IsPlaying());
    world.GetTime().timeScale = 1;
    // Two frames bring the remaining 0.25 s down to 0.05, still short; the single frame after them
    // passes it.
    Run(0.2f);
    EXPECT_FALSE(systems[1]->IsPlaying());
    Frame();
    EXPECT_TRUE(systems[1]->IsPlaying());

    // Disabling stops everything; enabling again waits out the delays afresh.
    fx.SetEnabled(false);
    EXPECT_FALSE(systems[0]->IsEmitting());
    EXPECT_FALSE(systems[1]->IsEmitting());
    fx.SetEnabled(true);
    // One frame after enabling, the second timer has been reset to 0.35 and is down to 0.25, so
    // only the first system emits.
    Frame();
    EXPECT_TRUE(systems[0]->IsEmitting());
    EXPECT_FALSE(systems[1]->IsEmitting());
    EXPECT_GT(fx._fxList[1].DelayTimer, 0);
}

// ---- tap effect ----

class TapFxTest : public SceneFx {
protected:
    TapFxTest() {
        auto& root = Template("Tap");
        templ = &root.AddComponent<TapFx>();
        // The first ring starts at alpha 0.8, not 1, so the test can see that the fade begins from
        // the wave's own colour.
        const Color colors[] = {Color(1, 0, 0, 0.8f), Color(0, 0, 1, 1)};
        // Ring i grows to a scale of 2 + i, so the two final sizes differ: 2 and 3.
        for (int i = 0; i < 2; ++i) {
            auto& ring = world.CreateObject("Ring" + std::to_string(i), root.GetTransform());
            auto& view = ring.AddComponent<SpriteRenderer>();
            // Wave 0 grows over [0, 1] s, wave 1 over [0.5, 1.5] s.
            templ->_waves.push_back(
                {&view, colors[i], 0.5f * static_cast<float>(i), 1, 2.0f + static_cast<float>(i)});
        }
    }
    SpriteRenderer& View(TapFx& fx, int i) { return *fx._waves[static_cast<std::size_t>(i)].view; }
    float Scale(TapFx& fx, int i) { return View(fx, i).GetTransform().LocalScale().x; }

    TapFx* templ = nullptr;
};

TEST_F(TapFxTest, WavesGrowFadeHideAndTheLastReturnsTheEffectToThePool) {
    TapFx* fx = Spawn(*templ);
    ASSERT_NE(&View(*fx, 0), &View(*templ, 0)); // the copy animates its own rings
    // Both waves count as active from the start, including the one still waiting out its delay.
    EXPECT_EQ(fx->ActiveAnims(), 2);
    EXPECT_FLOAT_EQ(Scale(*fx, 1), TapFx::StartScale);

    Run(0.3f);
    EXPECT_GT(Scale(*fx, 0), 1.0f);
    EXPECT_LT(Scale(*fx, 0), 2.0f);
    EXPECT_FLOAT_EQ(Scale(*fx, 1), TapFx::StartScale); // still waiting
    EXPECT_FLOAT_EQ(View(*fx, 0).color.a, 0.8f);       // the fade starts half way
    EXPECT_EQ(View(*fx, 0).color.r, 1);

    // 0.8 s in total: wave 0 is past the middle of its one second, so its alpha lies between 0.8
    // and 0.
    Run(0.5f);
    EXPECT_GT(View(*fx, 0).color.a, 0.0f);
    EXPECT_LT(View(*fx, 0).color.a, 0.8f);

    Run(0.3f); // 1.1 s: the first ring is done
    EXPECT_FALSE(View(*fx, 0).Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(*fx, 0), 2.0f);
    EXPECT_EQ(fx->ActiveAnims(), 1);
    EXPECT_TRUE(Spawned(*fx));

    Run(0.5f); // 1.6 s: all done
    // Wave 1 ends at 0.5 + 1 = 1.5 s, and its completion, the last one, sends the whole effect
    // back to the pool.
    EXPECT_FALSE(Spawned(*fx));
    EXPECT_FALSE(fx->Owner().ActiveSelf());
    EXPECT_FALSE(View(*fx, 1).Owner().ActiveSelf());
    // -1 marks an effect that is not running, as opposed to 0, the count of a running effect with
    // no waves.
    EXPECT_EQ(fx->ActiveAnims(), -1);
    EXPECT_EQ(ActiveTweens(), 0);

    // Spawned again, the same instance starts over.
    TapFx* again = Spawn(*templ);
    EXPECT_EQ(again, fx);
    EXPECT_TRUE(View(*fx, 0).Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(*fx, 0), TapFx::StartScale);
    EXPECT_EQ(fx->ActiveAnims(), 2);
}

TEST_F(TapFxTest, DisablingHalfwayStopsEverythingAndEnablingRestartsEveryWave) {
    TapFx* fx = Spawn(*templ);
    // At 0.7 s wave 1 is 0.2 s into its growth, so both rings are moving when the effect is
    // disabled.
    Run(0.7f);
    const float grown0 = Scale(*fx, 0), grown1 = Scale(*fx, 1);
    ASSERT_GT(grown1, TapFx::StartScale);

    fx->SetEnabled(false);
    EXPECT_EQ(ActiveTweens(), 0);
    EXPECT_EQ(fx->ActiveAnims(), -1);
    // Long enough for both waves to have finished if any tween had survived; the scales must not
    // move.
    Run(2);
    EXPECT_EQ(Scale(*fx, 0), grown0);
    EXPECT_EQ(Scale(*fx, 1), grown1);
    EXPECT_TRUE(View(*fx, 0).Owner().ActiveSelf()); // no completion ran
    EXPECT_TRUE(Spawned(*fx));

    fx->SetEnabled(true);
    EXPECT_FLOAT_EQ(Scale(*fx, 0), TapFx::StartScale);
    EXPECT_FLOAT_EQ(Scale(*fx, 1), TapFx::StartScale);
    EXPECT_EQ(fx->ActiveAnims(), 2);
    // The full 1.6 s is needed again, because enabling restarts the waves instead of resuming from
    // 0.7 s.
    Run(1.6f);
    EXPECT_FALSE(Spawned(*fx));
}

// The return to the pool is triggered by the last wave completing, so with no waves nothing
// triggers it and the caller has to recycle the effect.
TEST_F(SceneFx, TapFxWithoutWavesNeverReturnsItself) {
    auto& templ = Template("Empty").AddComponent<TapFx>();
    TapFx* fx = Spawn(templ);
    EXPECT_EQ(fx->ActiveAnims(), 0);
    Run(3);
    EXPECT_TRUE(Spawned(*fx));
    EXPECT_TRUE(fx->Owner().ActiveSelf());
}

// ---- rendering settings ----

TEST_F(SceneFx, PropertyBlockWritesOnlyTheRenderersOwnMaterial) {
    auto shared = std::make_shared<engine::Material>();
    shared->SetColor("_Color", Color(1, 0, 0, 1));
    auto& a = world.CreateObject("A").AddComponent<SpriteRenderer>();
    auto& b = world.CreateObject("B").AddComponent<SpriteRenderer>();
    // Both renderers start with the same material object, so a write through it would show on b as
    // well.
    a.material = b.material = shared;

    RendererPropertyBlock block(a);
    block.Apply([](engine::Material& values) {
        EXPECT_EQ(values.GetColor("_Color"), Color(1, 0, 0, 1)); // starts from the current values
        values.SetColor("_Color", Color(0, 0, 1, 1));
    });
    block.SetKeyword("_VL_FOG_DARK", true);
    auto own = block.MaterialInstance();
    // The block puts its private copy into the renderer, so later writes reach a alone.
    EXPECT_EQ(a.material, own);
    EXPECT_EQ(block.MaterialInstance(), own); // made once
    EXPECT_EQ(own->GetColor("_Color"), Color(0, 0, 1, 1));
    EXPECT_TRUE(own->IsKeywordEnabled("_VL_FOG_DARK"));
    EXPECT_EQ(b.material, shared);
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_FALSE(shared->IsKeywordEnabled("_VL_FOG_DARK"));

    block.SetKeyword("_VL_FOG_DARK", false);
    EXPECT_FALSE(own->IsKeywordEnabled("_VL_FOG_DARK"));

    // A material assigned later is copied anew, not written through.
    auto other = std::make_shared<engine::Material>("GreyOut");
    a.material = other;
    block.Apply([](engine::Material& values) { values.SetFloat("_Saturation", 0.5f); });
    // The block notices that the renderer no longer holds its copy and makes a new one from the
    // assigned material, keeping its effect and leaving the original without the new value.
    EXPECT_NE(a.material, other);
    EXPECT_EQ(a.material->effect, "GreyOut");
    EXPECT_EQ(a.material->GetFloat("_Saturation"), 0.5f);
    EXPECT_FALSE(other->HasFloat("_Saturation"));
}

TEST_F(SceneFx, OpaqueSortModeIsRecordedOnItsCameraAndRenderGlobalsAnnounceApplying) {
    // Built inactive so that _mode is set before activation, when the component records it on the
    // camera.
    auto& cameraObject = Template("Camera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<OpaqueSortMode>()._mode = OpaqueSortingMode::NoDistanceSort;
    cameraObject.SetActive(true);
    ASSERT_NE(cameraObject.GetComponent<CameraOpaqueSorting>(), nullptr);
    EXPECT_EQ(cameraObject.GetComponent<CameraOpaqueSorting>()->mode, OpaqueSortingMode::NoDistanceSort);

    // This object is active from the start and has no camera, so adding the component logs an
    // error that names the object.
    world.CreateObject("NoCamera").AddComponent<OpaqueSortMode>();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "NoCamera"));

    struct CountingConfig : RenderConfig {
        int applied = 0;
        void Apply() override { ++applied; }
    };
    auto config = std::make_shared<CountingConfig>();
    auto& globalsObject = Template("Globals");
    auto& globals = globalsObject.AddComponent<RenderGlobals>();
    // The configuration and the subscription are both in place before activation, since that is
    // when the settings are applied and announced.
    globals.Config = config;
    int after = 0;
    auto connection = globals.AfterApply.Subscribe([&] {
        EXPECT_EQ(config->applied, 1); // the configuration first
        ++after;
    });
    globalsObject.SetActive(true);
    EXPECT_EQ(after, 1);
}

} // namespace
} // namespace game
