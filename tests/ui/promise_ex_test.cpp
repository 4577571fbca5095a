// Waits on frames and on real time, and a tween seen as a task.
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "ui/promises/promise_ex.hpp"

#include <gtest/gtest.h>

namespace ui::PromiseEx {
namespace {

// Runs a world alone through one frame's calls in their order, with no input, scheduler or screen
// manager; the delays move on as the world is stepped.
struct Frames {
    engine::World world;
    void Frame(float dt = 1.0f / 60) {
        world.BeginFrame(dt);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
};

TEST(PromiseExTest, DelaysCountFramesAndRealTimeAlsoWhenTimeStands) {
    Frames f;
    // Zero and negative counts finish inside the call, before a frame has run.
    EXPECT_TRUE(DelayFrames(f.world, 0).IsCompletedSuccessfully());
    EXPECT_TRUE(DelayFrames(f.world, -3).IsCompletedSuccessfully());
    auto two = DelayFrames(f.world, 2);
    f.Frame();
    EXPECT_FALSE(two.IsCompleted());
    f.Frame();
    EXPECT_TRUE(two.IsCompletedSuccessfully());

    f.world.GetTime().timeScale = 0; // a modal window stopped the game
    auto second = Delay(f.world, 1);
    // Nineteen steps of 0.05 s make 0.95 s, short of the 1 s asked for; the twentieth brings it to
    // 1. With the time scale at 0, only unscaled time can add up like this.
    for (int i = 0; i < 19; ++i)
        f.Frame(0.05f);
    EXPECT_FALSE(second.IsCompleted());
    f.Frame(0.05f);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST(PromiseExTest, TheDelayObjectIsMadeOnceAndAgainAfterItWasDestroyed) {
    Frames f;
    auto& first = DelayStarter::Get(f.world);
    // The id is kept by value, since `first` refers to an object destroyed further down and can't
    // be used afterwards.
    const auto firstId = first.InstanceId();
    EXPECT_EQ(DelayStarter::Get(f.world).InstanceId(), firstId);
    EXPECT_EQ(first.Owner().Name(), "DelayStarter");
    auto pending = DelayFrames(f.world, 5);
    // The wait needs five frames and gets one, so its end comes from the destruction and not from
    // the count.
    f.world.Destroy(first.Owner());
    f.Frame();
    EXPECT_TRUE(pending.IsCompleted()); // ended with its object, not left hanging
    EXPECT_NE(DelayStarter::Get(f.world).InstanceId(), firstId);
    auto next = DelayFrames(f.world, 1);
    f.Frame();
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST(PromiseExTest, ATweenCompletesOrCancelsItsTask) {
    engine::TweenManager tweens;
    auto step = [&](float dt) { tweens.Update(dt, dt); };

    auto finishing = tweens.Value(0, 1, 0.5f, [](float) {});
    auto completes = ToPromise(finishing);
    bool thenRan = false;
    auto then = Then(finishing, [&] { thenRan = true; });
    step(0.6f);
    EXPECT_TRUE(completes.IsCompletedSuccessfully());
    EXPECT_TRUE(then.IsCompletedSuccessfully());
    EXPECT_TRUE(thenRan);
    EXPECT_TRUE(ToPromise(finishing).IsCompletedSuccessfully()); // already ended: at once

    auto killed = tweens.Value(0, 1, 5, [](float) {});
    auto cancels = ToPromise(killed);
    bool finallyRan = false;
    auto fin = Finally(killed, [&] { finallyRan = true; });
    // Killing ends the tween without an update. `Finally` still runs its callback, but its task
    // reports the cancel.
    killed.Kill();
    EXPECT_TRUE(cancels.IsCanceled());
    EXPECT_TRUE(fin.IsCanceled());
    EXPECT_TRUE(finallyRan);
}

} // namespace
} // namespace ui::PromiseEx
