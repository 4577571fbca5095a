/*
 * Checks when coroutine routines take their steps, both by calling MoveNext directly and by
 * running them on a RoutineHost inside a World. The helper routines and the fixture's Frame write
 * to one shared log, so comparing the log shows the exact order of routine steps, Update and
 * LateUpdate. A routine takes its first step inside StartRoutine, and later steps come as frames
 * run. What a routine yields decides when it resumes.
 */
#include "engine/routines/async_operation.hpp"
#include "engine/routines/routine_host.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Takes steps + 1 calls to finish, and with 0 steps it ends in its first call. The name is passed
// by value so that the coroutine keeps its own copy; the log must outlive the routine.
Routine Counting(Log* log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log->push_back(name + " " + std::to_string(i));
        co_yield nullptr;
    }
    log->push_back(name + " end");
}

Routine Yielding(Log* log, RoutineValue wait) {
    log->push_back("before");
    co_yield wait;
    log->push_back("after");
}

class Flag final : public IPolledWait {
public:
    bool wait = true;
    bool KeepWaiting() const override { return wait; }
};

class RoutineHostTest : public ::testing::Test {
protected:
    // Raises the cap on frame time so that the 0.25 steps used here are counted in full.
    RoutineHostTest() { world.GetTime().maximumDeltaTime = 1; }

    /// Runs one frame and notes its number in the log.
    void Frame(float delta = 0.25f) {
        world.BeginFrame(delta);
        // Steps resumed by Update are logged between this entry and "late", while waits for the
        // end of the frame are logged after "late".
        log.push_back("frame " + std::to_string(world.GetTime().frameCount));
        world.Update();
        log.push_back("late");
        world.LateUpdate();
        world.EndFrame();
    }

    World world;
    SceneObject& object = world.CreateObject("Host");
    RoutineHost& host = RoutineHost::Of(object);
    Log log;
};

TEST(RoutineTest, IsLazySharedAndRethrowsFromTheStep) {
    Log log;
    Routine r = Counting(&log, "a", 1);
    EXPECT_TRUE(log.empty());
    // A copy shares the same coroutine: the copy takes the first step and the original then
    // finishes it. Routine "b" is compared but not stepped, so it leaves nothing in the log.
    Routine copy = r;
    EXPECT_TRUE(copy == r);
    EXPECT_FALSE(Counting(&log, "b", 1) == r);
    EXPECT_TRUE(copy.MoveNext());
    EXPECT_FALSE(r.MoveNext());
    EXPECT_FALSE(r.MoveNext());
    EXPECT_EQ(log, (Log{"a 0", "a end"}));

    // The value is passed as a parameter, which the coroutine stores. A capture would live in the
    // temporary lambda, gone before the first MoveNext.
    auto failing = [](int n) -> Routine {
        co_yield WaitForSeconds{1};
        if (n > 0)
            throw std::runtime_error("broken");
    }(1);
    EXPECT_TRUE(failing.MoveNext());
    EXPECT_TRUE(std::holds_alternative<WaitForSeconds>(failing.Current()));
    EXPECT_TRUE(IsEngineWaitInstruction(failing.Current()));
    // The exception comes out of the step that raised it, and afterwards the routine counts as
    // finished.
    EXPECT_THROW(failing.MoveNext(), std::runtime_error);
    EXPECT_TRUE(failing.IsDone());
    EXPECT_FALSE(failing.MoveNext());
    EXPECT_THROW(Routine().MoveNext(), runtime::NullReferenceException);
}

TEST_F(RoutineHostTest, FirstStepAtStartThenOneStepPerFrame) {
    auto handle = host.StartRoutine(Counting(&log, "a", 2));
    EXPECT_TRUE(host.IsRunning(handle));
    Frame();
    Frame();
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_EQ(log, (Log{"a 0", "frame 1", "a 1", "late", "frame 2", "a end", "late"}));
    EXPECT_EQ(host.Count(), 0);
}

TEST_F(RoutineHostTest, TimedWaitsCountScaledOrRealTime) {
    // At half speed a frame adds 0.125 scaled seconds and 0.25 real ones. The real wait ends after
    // two frames with the scaled one at 0.25. Four frames at speed 0 add nothing, and one at full
    // speed brings it to 0.5. These fractions are exact in binary, so rounding cannot shift the
    // frame.
    world.GetTime().timeScale = 0.5f;
    auto scaled = host.StartRoutine(Yielding(&log, WaitForSeconds{0.5}));
    auto real = host.StartRoutine(Yielding(&log, WaitForSecondsRealtime{0.5}));
    Frame(); // 0.125 scaled, 0.25 real
    EXPECT_TRUE(host.IsRunning(real));
    Frame(); // 0.25 scaled, 0.5 real
    EXPECT_FALSE(host.IsRunning(real));
    EXPECT_TRUE(host.IsRunning(scaled));
    world.GetTime().timeScale = 0;
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_TRUE(host.IsRunning(scaled));
    world.GetTime().timeScale = 1;
    Frame(); // 0.5 scaled
    EXPECT_FALSE(host.IsRunning(scaled));

    // A wait of no time still gives up the rest of the frame.
    log.clear();
    host.StartRoutine(Yielding(&log, WaitForSeconds{0}));
    EXPECT_EQ(log, (Log{"before"}));
    Frame();
    EXPECT_EQ(log, (Log{"before", "frame 8", "after", "late"}));
}

TEST_F(RoutineHostTest, FrameEndPolledWaitAndOperation) {
    host.StartRoutine(Yielding(&log, WaitForFrameEnd{}));
    Frame();
    EXPECT_EQ(log, (Log{"before", "frame 1", "late", "after"}));

    auto flag = std::make_shared<Flag>();
    auto operation = std::make_shared<AsyncOperation>();
    auto polled = host.StartRoutine(Yielding(&log, std::shared_ptr<IPolledWait>(flag)));
    auto awaited = host.StartRoutine(Yielding(&log, operation));
    Frame();
    EXPECT_TRUE(host.IsRunning(polled));
    EXPECT_TRUE(host.IsRunning(awaited));
    flag->wait = false;
    // Partial progress must not release the waiting routine; that takes Finish.
    operation->SetProgress(0.5f);
    Frame();
    EXPECT_FALSE(host.IsRunning(polled));
    EXPECT_TRUE(host.IsRunning(awaited));
    operation->Finish();
    EXPECT_FLOAT_EQ(operation->Progress(), 1);
    Frame();
    EXPECT_FALSE(host.IsRunning(awaited));
}

// The inner routine starts within the outer's step, and the outer resumes in the step where the
// inner ends. The "instant" one has no steps, so it costs no frame.
Routine Outer(Log* log) {
    log->push_back("outer begins");
    co_yield Counting(log, "inner", 1);
    log->push_back("outer resumes");
    co_yield Counting(log, "instant", 0);
    log->push_back("outer ends");
}

TEST_F(RoutineHostTest, NestedRoutineRunsAtOnceAndItsCallerResumesInTheSameStep) {
    host.StartRoutine(Outer(&log));
    Frame();
    EXPECT_EQ(log, (Log{"outer begins", "inner 0", "frame 1", "inner end", "outer resumes", "instant end",
                        "outer ends", "late"}));
}

Routine StopsOther(Log* log, RoutineHost* host, RoutineHandle* victim) {
    // This first yield gives the test time to store the victim's handle, which is read through the
    // pointer one frame later.
    co_yield nullptr;
    host->StopRoutine(*victim);
    log->push_back("stopped the other");
    host->StartRoutine(Counting(log, "late starter", 1));
    co_yield nullptr;
}

TEST_F(RoutineHostTest, StopsAndStartsFromInsideAStep) {
    RoutineHandle victim;
    host.StartRoutine(StopsOther(&log, &host, &victim));
    victim = host.StartRoutine(Counting(&log, "victim", 5));
    Frame();
    EXPECT_FALSE(host.IsRunning(victim));
    EXPECT_EQ(log, (Log{"victim 0", "frame 1", "stopped the other", "late starter 0", "late"}));
    // The two left are the stopping routine, paused at its second yield, and the late starter,
    // which took its first step at once and is not stepped again in the same frame.
    EXPECT_EQ(host.Count(), 2);
    Frame();
    host.StopAllRoutines();
    EXPECT_EQ(host.Count(), 0);
}

TEST_F(RoutineHostTest, FailureEndsOnlyThatRoutineAndIsLogged) {
    runtime::LogCapture capture;
    auto failing = [](int n) -> Routine {
        // Yielding first moves the failure into a frame's step, out of StartRoutine.
        co_yield nullptr;
        if (n)
            throw std::runtime_error("went wrong");
    };
    auto bad = host.StartRoutine(failing(1));
    auto good = host.StartRoutine(Counting(&log, "good", 3));
    Frame();
    EXPECT_FALSE(host.IsRunning(bad));
    EXPECT_TRUE(host.IsRunning(good));
    // The host catches the exception and logs it under the object's name, and the other routine
    // carries on.
    EXPECT_TRUE(capture.Contains(runtime::LogLevel::Error, "[Routine] Host: went wrong"));
}

TEST_F(RoutineHostTest, DeactivatingTheObjectStopsEverythingAndRefusesNewRoutines) {
    auto handle = host.StartRoutine(Counting(&log, "a", 5));
    object.SetActive(false);
    EXPECT_FALSE(host.IsRunning(handle));
    EXPECT_THROW(host.StartRoutine(Counting(&log, "b", 1)), runtime::InvalidOperationException);
    // The object is still inactive here, so getting the null exception shows that the routine is
    // checked before the object's state.
    EXPECT_THROW(host.StartRoutine(Routine()), runtime::ArgumentNullException);
    object.SetActive(true);
    EXPECT_EQ(&RoutineHost::Of(object), &host);
    host.StartRoutine(Counting(&log, "c", 1));
    // Reactivating gives back the same host but does not revive the stopped routine, so "c" is the
    // one counted.
    EXPECT_EQ(host.Count(), 1);
}

} // namespace
} // namespace engine
