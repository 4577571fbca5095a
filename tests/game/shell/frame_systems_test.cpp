/*
 * Drives countdowns, wall-clock timers and entity cleanup through a real runner, one hand-made
 * frame at a time. The logic features run before the global one, so a countdown subtracts the tick
 * that the global feature wrote in the frame before, and the expected numbers lag by one frame.
 * Within the global feature, cleanup comes first, then the new tick, then the timers that compare
 * their end with the trusted clock.
 */
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/time.hpp"
#include "game/shell/api/global_systems.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/shell/api/timer_system.hpp"
#include "game/shell/ecs_runner.hpp"
#include "shell_fixture.hpp"

using namespace game;
using shell_test::CLabel;

namespace {

// The location's frame: logic (with the game context's countdowns) before global, as registered.
class FrameTest : public shell_test::ShellTest {
protected:
    FrameTest() {
        // The order of registration sets the order within a frame, not the Start calls below,
        // where the global feature comes first. Registering that one before the logic would make
        // countdowns use the tick of their own frame.
        runner.Register(FeatureIds::LocationLogic, {std::make_shared<LocationTimerSystem>(contexts->Game())});
        runner.Register(FeatureIds::MissionLogic,
                        {std::make_shared<MissionTimerSystem>(contexts->Mission())});
        runner.Register(FeatureIds::LocationGlobal,
                        {std::make_shared<GlobalCleanupSystem>(*contexts),
                         std::make_shared<GlobalTickSystem>(*contexts, time),
                         std::make_shared<GlobalTimerSystem>(clock, contexts->Game())});
        runner.Start(FeatureIds::LocationGlobal);
        runner.Start(FeatureIds::LocationLogic);
        runner.Start(FeatureIds::MissionLogic);
        runner.IsPaused(false);
    }
    void Frame(float delta) {
        time.deltaTime = delta;
        runner.Tick();
    }

    // The time and the clock are declared before the runner, so they outlive the systems that use
    // them.
    engine::Time time;
    engine::ManualTrustedClock clock{runtime::DateTime(2030, 1, 1, runtime::DateTimeKind::Utc)};
    EcsRunner runner;
};

TEST_F(FrameTest, CountdownsRunOnThePreviousFramesTickAndFinishByTheirRule) {
    auto& game = contexts->Game();
    for (auto* context : contexts->Contexts())
        EXPECT_EQ(context->Get<CTick>(-1.0f), 0.0f) << "starting the global feature zeroes every tick";

    struct Case {
        float current;
        bool removeOnComplete;
    };
    ecs::Entity& removed = game.CreateEntity();
    ecs::Entity& kept = game.CreateEntity();
    ecs::Entity& paused = game.CreateEntity();
    CTimerEntityExtensions::Add<CTimer>(removed, 0.5f, 1.0f, "FrameTest", true);
    CTimerEntityExtensions::Add<CTimer>(kept, 0.5f, 1.0f, std::nullopt, false);
    CTimerEntityExtensions::Add<CTimer>(paused, 0.5f, 1.0f, std::nullopt, true);
    paused.SetFlag<CTimerPaused>(true);
    EXPECT_EQ(removed.Get<CTimer>()->Source, "FrameTest");

    // Counts commits that put the same component object back, as a countdown changed in place
    // does. Three frames give three commits, including the first, which counts a zero tick, and
    // the third, where the countdown is already finished.
    int keptCommits = 0;
    auto watch =
        kept.OnComponentReplaced.Subscribe([&](ecs::Entity&, int, const ecs::ComponentPtr& a,
                                               const ecs::ComponentPtr& b) { keptCommits += a == b; });

    Frame(0.5f); // logic ran on the zero tick of the start, then global wrote 0.5
    EXPECT_FLOAT_EQ(removed.Get<CTimer>()->Current, 0.5f);
    EXPECT_FLOAT_EQ(game.Get<CTick>(0.0f), 0.5f);

    Frame(0.25f); // counts the 0.5 of the previous frame
    EXPECT_FALSE(removed.Has<CTimer>());
    ASSERT_TRUE(kept.Has<CTimer>());
    EXPECT_EQ(kept.Get<CTimer>()->Current, 0.0f);
    EXPECT_FLOAT_EQ(paused.Get<CTimer>()->Current, 0.5f);

    Frame(0.25f);
    EXPECT_EQ(keptCommits, 3) << "a finished countdown that stays is committed every frame";

    // The tick left over from the last frame is 0.25, so the first zero frame still takes 0.5 down
    // to 0.25; the second counts the zero and changes nothing.
    paused.SetFlag<CTimerPaused>(false);
    Frame(0.0f); // the time scale at 0: this frame writes a zero tick
    EXPECT_FLOAT_EQ(paused.Get<CTimer>()->Current, 0.25f) << "resumes from where it was held";
    Frame(0.0f);
    EXPECT_FLOAT_EQ(paused.Get<CTimer>()->Current, 0.25f);
}

TEST_F(FrameTest, PausedContextsKeepTheirTickAndEachCountdownKindCountsAlone) {
    auto& mission = contexts->Mission();
    ecs::Entity& e = mission.CreateEntity();
    CTimerEntityExtensions::Add<CTimer>(e, 1.0f, std::nullopt);
    CTimerEntityExtensions::Add<CTimeoutTimer>(e, 0.3f, std::nullopt);
    Frame(0.2f);
    // The flag stops new ticks from being written, not the counting: both following frames
    // subtract the held 0.2, so the long countdown goes 1.0, 0.8, 0.6 and the short one 0.3, 0.1
    // and then below zero.
    mission.SetFlag<CPaused>(true);
    Frame(0.5f); // mission's tick stays 0.2
    Frame(0.5f);
    EXPECT_FLOAT_EQ(mission.Get<CTick>(0.0f), 0.2f);
    EXPECT_FLOAT_EQ(contexts->Game().Get<CTick>(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(e.Get<CTimer>()->Current, 0.6f);
    EXPECT_FALSE(e.Has<CTimeoutTimer>()) << "0.3 - 0.2 - 0.2 finished";
}

TEST_F(FrameTest, WallClockTimersExpireOnTheTrustedClockEvenWithTimeStopped) {
    auto& game = contexts->Game();
    ecs::Entity& due = game.CreateEntity();
    ecs::Entity& later = game.CreateEntity();
    auto now = clock.UtcNow();
    EntityEx::Set<CGlobalTimer>(due, now, now); // an end equal to now counts as reached
    EntityEx::Set<CGlobalTimer>(later, now, now.Add(runtime::TimeSpan::FromSeconds(10)));

    // A saved timer whose end passed while the game was closed goes in the first frame.
    ecs::Entity& restored = game.CreateEntity();
    GlobalTimerData saved;
    saved.StartUTC = now.Add(runtime::TimeSpan::FromDays(-2)).Ticks();
    saved.EndUTC = now.Add(runtime::TimeSpan::FromDays(-1)).Ticks();
    GlobalTimerDataSerialization::Deserialize(saved, restored);
    GlobalTimerDataSerialization::Deserialize(std::nullopt, game.CreateEntity());
    auto back = GlobalTimerDataSerialization::Serialize(later);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->EndUTC, later.Get<CGlobalTimer>()->End.Ticks());

    // A zero delta shows that the clock alone decides. The ends of due and restored are reached,
    // later still has 10 seconds, and the Advance below brings the clock exactly to its end.
    Frame(0.0f);
    EXPECT_FALSE(due.Has<CGlobalTimer>());
    EXPECT_FALSE(restored.Has<CGlobalTimer>());
    EXPECT_TRUE(later.Has<CGlobalTimer>());
    clock.Advance(runtime::TimeSpan::FromSeconds(10));
    Frame(0.0f);
    EXPECT_FALSE(later.Has<CGlobalTimer>());
    EXPECT_FALSE(GlobalTimerDataSerialization::Serialize(later));
}

TEST_F(FrameTest, CleanupDestroysMarkedEntitiesAfterTheLogicOfTheFrame) {
    auto& game = contexts->Game();
    auto& visual = contexts->Visual();
    ecs::Entity& a = game.CreateEntity();
    ecs::Entity& b = game.CreateEntity();
    ecs::Entity& v = visual.CreateEntity();
    a.Set<CLabel>(1);
    b.Set<CLabel>(2);
    a.SetFlag<CCleanup>(true);
    v.SetFlag<CCleanup>(true);
    // A listener of the first destruction also destroys the second marked entity of the walk.
    b.SetFlag<CCleanup>(true);
    // Destroying a also destroys b while the walk may still have b ahead of it, so the walk must
    // cope with an entity that is gone when its turn comes. The isEnabled check covers the
    // opposite order, in which b was destroyed first.
    auto hook = a.OnEntityBeforeDestroy.Subscribe([&](ecs::Entity&) {
        if (b.isEnabled())
            b.Destroy();
    });
    Frame(0.1f);
    EXPECT_FALSE(a.isEnabled());
    EXPECT_FALSE(b.isEnabled());
    EXPECT_FALSE(v.isEnabled());
    EXPECT_EQ(game.Raw().count(), 1) << "only the tick's carrier is left";
    EXPECT_EQ(game.Raw().retainedEntitiesCount(), 0) << "the walk released what it held";
    game.RemoveAll(); // fails while anything is still retained
}

} // namespace
