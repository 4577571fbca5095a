/*
 * Checks easing curves and the tween manager, which moves values over time as its update is called
 * with a scaled and an unscaled time step. Creating a tween returns a handle through which it is
 * configured, killed, completed or awaited, and nothing moves until the next update. Much of the
 * coverage is about order and endings: which callbacks run, what a finished handle still answers,
 * and what happens when a target dies or a callback throws.
 */
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/color_target.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_manager.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/cancellation.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Ease, KeyPoints) {
    struct Case {
        Ease ease;
        float half;
    };
    // The expected values are the curves at the halfway point. An unset ease behaves like OutQuad,
    // both giving 0.75, and the elastic curves leave the range 0 to 1 along the way, so setters
    // must accept overshoot.
    const Case cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
        {Ease::Unset, 0.75f},        {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},    {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},
        {Ease::OutQuart, 0.9375f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
        {Ease::OutCirc, 0.866025f},  {Ease::InCirc, 0.133975f},     {Ease::OutBounce, 0.765625f},
        {Ease::InBounce, 0.234375f}, {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Ends are compared exactly, because a finished tween has to land on its end value without
        // rounding error.
        EXPECT_EQ(EaseValue(c.ease, 0), 0);
        EXPECT_EQ(EaseValue(c.ease, 1), 1);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5);
        // Time outside 0 to 1 is held at the nearer end, so a late frame cannot push the value
        // past its goal.
        EXPECT_EQ(EaseValue(c.ease, -3), 0);
        EXPECT_EQ(EaseValue(c.ease, 7), 1);
    }
    // In-out eases are symmetric about the middle.
    for (Ease e : {Ease::InOutCubic, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBounce, Ease::InOutQuart,
                   Ease::InOutElastic})
        EXPECT_NEAR(EaseValue(e, 0.2f) + EaseValue(e, 0.8f), 1.0f, 1e-5);
    // The period shapes only the elastic eases; none given (or a bad one) is the default.
    EXPECT_EQ(EaseValue(Ease::OutElastic, 0.3f, 0), EaseValue(Ease::OutElastic, 0.3f, DefaultEasePeriod));
    EXPECT_NE(EaseValue(Ease::OutElastic, 0.3f, 0.5f), EaseValue(Ease::OutElastic, 0.3f));
    EXPECT_EQ(EaseValue(Ease::OutQuad, 0.3f, 0.5f), EaseValue(Ease::OutQuad, 0.3f));
}

class TweenTest : public ::testing::Test {
protected:
    void Step(float dt, int frames = 1) {
        // Both clocks advance equally here; tests of unscaled time call the manager directly with
        // different steps.
        for (int i = 0; i < frames; ++i)
            tweens.Update(dt, dt);
    }
    TweenManager tweens;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        std::vector<float> expected; // after each 0.5 s
    };
    // Two loops of one second are sampled every half second. At 1.0 s Restart is already back at
    // 0, Yoyo is at 10 and about to turn, and Incremental goes on from 10 to 20. The fifth sample
    // comes after the end and shows that the last value stays.
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 10, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 0}},
        {LoopType::Incremental, {5, 10, 15, 20, 20}},
    };
    for (const auto& c : cases) {
        // -1 lies outside all expected values, so a setter that is never called shows up.
        float value = -1;
        auto h =
            tweens.Value(0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(2, c.type);
        std::vector<float> seen;
        for (int i = 0; i < 5; ++i) {
            Step(0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        EXPECT_FALSE(h.IsActive());
        // An ended handle still tells a completed tween from a killed one.
        EXPECT_TRUE(h.IsComplete());
    }
}

TEST_F(TweenTest, EndlessIncrementalRelativeRotation) {
    World world;
    auto& t = world.CreateObject("wheel").GetTransform();
    auto h = tweens.RotateBy(t, {0, 0, 90}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Step(0.25f, 10);
    // 2.5 seconds at 90 degrees each is 225.
    EXPECT_NEAR(t.LocalEulerAngles().z, 225, 1e-2);
    Step(0.25f, 8);
    EXPECT_NEAR(t.LocalEulerAngles().z, 45, 1e-2); // 405 degrees
    EXPECT_TRUE(h.IsPlaying());
}

TEST_F(TweenTest, AbsoluteRotationTurnsTheShortWay) {
    World world;
    auto& t = world.CreateObject("dial").GetTransform();
    t.SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees forward through 360, so halfway is 0. Plain
    // interpolation of the numbers would pass 180 instead.
    tweens.Rotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 0, 1e-2);
}

TEST_F(TweenTest, CompleteRunsCompleteThenKillAndKillRunsOnlyKill) {
    float value = 0;
    auto make = [&](const std::string& tag) {
        return tweens.Value(0, 10, 1, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .OnComplete([this, tag] { calls.push_back(tag + ".complete"); })
            .OnKill([this, tag] { calls.push_back(tag + ".kill"); });
    };
    auto natural = make("a");
    // 1.2 seconds overshoot the one-second duration, yet the value must stop at 10.
    Step(0.6f, 2);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.complete", "a.kill"}));

    calls.clear();
    auto killed = make("b");
    Step(0.5f);
    killed.Kill();
    EXPECT_EQ(value, 5); // stays where it was
    auto completed = make("c");
    Step(0.25f);
    // Passing true first moves the value to its end and runs the complete callback, then the kill
    // callback.
    completed.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.kill", "c.complete", "c.kill"}));
    // Handles may outlive their tweens, so using them after the end has to be a harmless no-op.
    killed.Kill();
    completed.Complete(); // ended: nothing more
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(killed.IsComplete());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    int secondUpdates = 0;
    TweenHandle other;
    TweenHandle victim = tweens.Value(0, 1, 5, [](float) {});
    // This callback changes the set of tweens while the manager is going through it, so the update
    // has to cope with removal and insertion halfway.
    tweens.Value(0, 1, 0.1f, [](float) {}).OnComplete([&] {
        victim.Kill();
        other = tweens.Value(0, 1, 1, [&](float) { ++secondUpdates; });
        tweens.KillTweensOf(&victim); // no such id: nothing
    });
    Step(0.2f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(secondUpdates, 0); // starts on the next update
    // The victim was killed and the first tween ended, which leaves only the one started in the
    // callback.
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Step(0.2f);
    EXPECT_EQ(secondUpdates, 1);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersRun) {
    runtime::LogCapture log;
    bool ran = false;
    // The throwing tween is created first, so the second callback runs only if the exception is
    // caught for each tween separately.
    tweens.Value(0, 1, 0, [](float) {}).OnComplete([] { throw runtime::InvalidOperationException("boom"); });
    tweens.Value(0, 1, 0, [](float) {}).OnComplete([&] { ran = true; });
    Step(0.1f);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "boom"));
}

TEST_F(TweenTest, DelayReadsStartValueWhenItEnds) {
    float x = 0;
    auto h =
        tweens.To([&] { return x; }, [&](float v) { x = v; }, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25f);
    // Changes the source during the delay. The start value is read when the delay ends, so the
    // tween runs from 4 to 10 and is at 7 halfway; reading it at creation would give 5.
    x = 4;
    EXPECT_TRUE(h.IsPlaying());
    Step(0.25f); // delay over, nothing played yet
    EXPECT_EQ(x, 4);
    Step(0.5f);
    EXPECT_EQ(x, 7);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
    World world;
    auto& t = world.CreateObject("x").GetTransform();
    bool done = false;
    auto h = tweens.Move(t, {3, 4, 0}, 0).OnComplete([&] { done = true; });
    // Even with no duration the target is untouched until an update, which leaves time to attach
    // callbacks.
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(t.Position(), Vector3::Zero());
    // A step of zero is enough, so such tweens also finish in a frame where no time passes.
    Step(0);
    EXPECT_TRUE(done);
    EXPECT_EQ(t.Position(), Vector3(3, 4, 0));
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    tweens.Value(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    tweens.Value(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaledTime();
    for (int i = 0; i < 5; ++i)
        tweens.Update(0, 0.1f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5);
}

TEST_F(TweenTest, DelayedCallRunsOnce) {
    int n = 0;
    // The last argument selects unscaled time; the updates below pass zero scaled time, so the
    // call would otherwise never come.
    tweens.DelayedCall(0.3f, [&] { ++n; }, true);
    tweens.Update(0, 0.2f);
    EXPECT_EQ(n, 0);
    tweens.Update(0, 0.2f);
    // The call was due at 0.4 s; this extra update shows that it does not repeat.
    tweens.Update(0, 0.2f);
    EXPECT_EQ(n, 1);
}

TEST_F(TweenTest, AwaitCompletionEndsOnCompleteAndIsReleasedOnKillOrToken) {
    auto done = tweens.Value(0, 1, 0.5f, [](float) {});
    auto doneTask = done.AwaitCompletion();
    auto killed = tweens.Value(0, 1, 0.5f, [](float) {});
    auto killedTask = killed.AwaitCompletion();
    runtime::CancellationTokenSource cts;
    bool killRan = false;
    auto byToken = tweens.Value(0, 1, 0.5f, [](float) {}).OnKill([&] { killRan = true; });
    auto tokenTask = byToken.AwaitCompletion(cts.Token());

    Step(0.1f);
    killed.Kill();
    // Whoever waits is released as canceled at once, without waiting for another update.
    EXPECT_TRUE(killedTask.IsCanceled());
    cts.Cancel();
    EXPECT_TRUE(tokenTask.IsCanceled());
    EXPECT_FALSE(byToken.IsActive()); // the token kills the tween
    EXPECT_TRUE(killRan);
    EXPECT_FALSE(doneTask.IsCompleted());
    // 0.6 seconds in total pass the half-second duration of the one tween left.
    Step(0.5f);
    EXPECT_TRUE(doneTask.IsCompletedSuccessfully());
    // Awaiting after the end gives a task that is already settled in the way the tween ended, so a
    // late caller cannot hang.
    EXPECT_TRUE(done.AwaitCompletion().IsCompletedSuccessfully());
    EXPECT_TRUE(killed.AwaitCompletion().IsCanceled());
    // An empty handle has nothing to wait for and also counts as canceled.
    EXPECT_TRUE(TweenHandle().AwaitCompletion().IsCanceled());
}

TEST_F(TweenTest, DeadTargetKillsQuietlyAndKillByTarget) {
    World world;
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    auto moving = tweens.LocalMoveX(a.GetTransform(), 5, 1).OnKill([&] { calls.push_back("kill"); });
    auto waiting = moving.AwaitCompletion();
    int floatUpdates = 0;
    // A plain value tween has no object of its own; setting a target lets it be killed together
    // with that object.
    tweens.Value(0, 1, 1, [&](float) { ++floatUpdates; }).SetTarget(b);
    auto scaling = tweens.Scale(b.GetTransform(), 2, 1);

    world.Destroy(a);
    world.EndFrame();
    Step(0.1f);
    EXPECT_FALSE(moving.IsActive());
    // The kill callback is skipped when the target has died, since it might touch the destroyed
    // object; waiters are still released.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(waiting.IsCanceled());

    // Only an exact target matches: the scale tween belongs to the transform and the value tween
    // to the object, so each call ends one.
    EXPECT_EQ(tweens.KillTweensOf(b.GetTransform()), 1);
    EXPECT_FALSE(scaling.IsActive());
    EXPECT_EQ(tweens.KillTweensOf(b), 1);
    Step(0.1f);
    // The single update came from the step before the kill.
    EXPECT_EQ(floatUpdates, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// The smallest colour target: it stores what the tween sets so that the test can read it back.
class Tint final : public IColorTarget {
public:
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    Color color = Color::White();
};

TEST_F(TweenTest, ColourFadeScaleAnchorsAndSize) {
    World world;
    Tint tint;
    auto& ui = *world.CreateUIObject("panel").GetRectTransform();
    tweens.Fade(tint, 0, 1).SetEase(Ease::Linear);
    tweens.AnchorPosY(ui, 100, 1).SetEase(Ease::Linear);
    tweens.SizeDelta(ui, {300, 50}, 1).SetEase(Ease::Linear);
    tweens.Scale(ui, 3, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // A fade changes alpha alone and leaves red, green and blue as they were.
    EXPECT_EQ(tint.color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(ui.AnchoredPosition(), Vector2(0, 50));
    // Halfway to 300 by 50 gives 200 by 75, so a new panel starts at 100 by 100.
    EXPECT_EQ(ui.SizeDelta(), Vector2(200, 75));
    EXPECT_EQ(ui.LocalScale(), Vector3(2, 2, 2));
    // Ending with completion jumps each tween to its final value instead of leaving it halfway.
    tweens.KillAll(true);
    EXPECT_EQ(tint.color.a, 0);
    EXPECT_EQ(ui.AnchoredPosition().y, 100);
}

TEST_F(TweenTest, ShakeIsSeededBoundedAndReturnsHome) {
    World world;
    auto& a = world.CreateObject("a").GetTransform();
    auto& b = world.CreateObject("b").GetTransform();
    a.SetLocalPosition({10, 10, 0});
    b.SetLocalPosition({10, 10, 0});
    ShakeOptions options;
    options.strength = 3;
    tweens.ShakePosition(a, 1, options);
    tweens.ShakePosition(b, 1, options);
    bool moved = false;
    for (int i = 0; i < 9; ++i) {
        Step(0.1f);
        // Both shakes use the same options and so the same random sequence, which keeps the
        // movement repeatable.
        EXPECT_EQ(a.LocalPosition(), b.LocalPosition());
        // Strength limits each axis, so a shake in two axes can reach 3 times the square root of
        // 2, about 4.24; 1.42 is that root rounded up.
        EXPECT_LE(Distance(a.LocalPosition(), {10, 10, 0}), 3 * 1.42f);
        moved |= a.LocalPosition() != Vector3(10, 10, 0);
    }
    EXPECT_TRUE(moved);
    Step(0.2f);
    // The end is compared exactly, so repeated shakes cannot make an object drift from its place.
    EXPECT_EQ(a.LocalPosition(), Vector3(10, 10, 0));
}

TEST(TweenLog, AHookSeesTheLibrarysLinesFirstAndMayLetThemThrough) {
    TweenManager tweens;
    runtime::LogCapture log;
    std::vector<std::string> seen;
    tweens.SetLogHook([&](TweenLogType type, std::string_view text) {
        seen.emplace_back(text);
        // True means the hook has dealt with the line and it is not logged; false passes it on to
        // the log.
        return type == TweenLogType::Error; // keeps errors, lets warnings through
    });
    // Room for one tween makes the second one trigger the growth warning.
    tweens.SetCapacity(1);
    auto first = tweens.DelayedCall(1, [] {});
    EXPECT_FLOAT_EQ(first.EasePeriod(), DefaultEasePeriod);
    tweens.DelayedCall(1, [] {});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning,
                             "[Tween] More than 1 tweens at once: the capacity grows to 2"));
    tweens.DelayedCall(0, [] { throw std::runtime_error("boom"); }); // the third: grows to 4
    tweens.Update(0.1f, 0.1f);
    // Two growth warnings and then the callback's error, which is why the error is at index 2.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].rfind("Tween callback failed", 0), 0u);
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, "boom")) << "the hook took the error";
    first.Kill();
    EXPECT_EQ(first.EasePeriod(), 0) << "an ended tween has none";
}

} // namespace
} // namespace engine
