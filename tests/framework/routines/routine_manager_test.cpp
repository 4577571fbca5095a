/*
 * Checks how RoutineManager steps coroutines, by comparing a log of frames and steps with the
 * exact expected order. Small coroutines write to the log, the fixture's Frame() writes a frame
 * label and raises the fake clock, and the manager walks its list once per raise. Starting or
 * stopping a routine changes its state at once, but a stopped or finished entry leaves the list
 * only during a walk, so many checks read the count before and after a frame. The last test
 * replaces the fake clock with the provider that a World drives.
 */
#include "engine/register_types.hpp"
#include "engine/routines/async_operation.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "fake_time_provider.hpp"
#include "framework/managers/register_manager_types.hpp"
#include "framework/routines/frame_time_provider.hpp"
#include "framework/routines/register_routine_types.hpp"
#include "framework/routines/routine_exceptions.hpp"
#include "framework/routines/routine_manager.hpp"
#include "framework/routines/routine_waits.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework {
namespace {

using Log = std::vector<std::string>;
using engine::Routine;

// Needs steps + 1 resumptions: one for each step and one more to run past the last yield and log
// "end". The name is taken by value so that the coroutine keeps its own copy; the log is a plain
// pointer and must outlive it.
Routine Counting(Log* log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log->push_back(name + " " + std::to_string(i));
        co_yield nullptr;
    }
    log->push_back(name + " end");
}

// Brackets a single yield with two log entries, so the frames between "wait" and "resumed" are the
// length of the wait. Completion follows in the same step as "resumed".
template <typename Wait>
Routine Waiting(Log* log, Wait wait) {
    log->push_back("wait");
    co_yield wait;
    log->push_back("resumed");
}

// The argument picks the failing step: 0 throws on the first resumption, 1 yields once and throws
// on the second. Creating the routine does not throw by itself.
Routine Throwing(int steps) {
    for (int i = 0; i < steps; ++i)
        co_yield nullptr;
    throw std::runtime_error("step failed");
}

class RoutineManagerTest : public ::testing::Test {
protected:
    RoutineManagerTest() {
        engine::RegisterTypes(*registry);
        RegisterManagerTypes(*registry);
        RegisterRoutineTypes(*registry);
        manager.SetTimeProvider(&clock);
    }

    /// One frame, noted in the log.
    void Frame() {
        // The label must be written before the clock is raised, or the entries of the walk would
        // appear under the previous frame.
        log.push_back("frame " + std::to_string(++frame));
        clock.Frame();
    }

    // Only E is caught, so an exception of another type escapes and fails the test. If nothing is
    // thrown, the returned text matches no expected message, and the comparison fails as well.
    template <typename E>
    static std::string MessageOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const E& e) {
            return e.what();
        }
        return "no error";
    }

    // The manager is declared after the clock and is therefore destroyed first, while the provider
    // it is attached to still exists.
    runtime::ScopedTypeRegistry registry;
    testing::FakeTimeProvider clock;
    RoutineManager manager;
    std::shared_ptr<int> target = std::make_shared<int>(0);
    Log log;
    int frame = 0;
};

// Starts a routine from inside a step, while the manager is walking its list. The shared pointer
// is a parameter copy, so the coroutine itself keeps the target alive while it exists.
Routine StartsAnother(Log* log, RoutineManager* manager, std::shared_ptr<int> target) {
    log->push_back("starter");
    manager->StartRoutine(target, Counting(log, "child", 1));
    co_yield nullptr;
}

TEST_F(RoutineManagerTest, StepsOncePerFrameAndReachesRoutinesStartedDuringTheWalk) {
    manager.StartRoutine(target, Counting(&log, "a", 2));
    manager.StartRoutine(target, StartsAnother(&log, &manager, target));
    EXPECT_TRUE(log.empty()); // nothing runs inside the start call
    Frame();
    Frame();
    Frame();
    // The child is appended behind its starter and the same walk still reaches it, hence "child 0"
    // in frame 1. The starter's own end in frame 2 logs nothing. "a" has two steps and so ends in
    // frame 3.
    EXPECT_EQ(log, (Log{"frame 1", "a 0", "starter", "child 0", "frame 2", "a 1", "child end", "frame 3",
                        "a end"}));
    EXPECT_EQ(manager.Count(), 0u); // each left in the walk that completed it
}

TEST_F(RoutineManagerTest, TimedWaits) {
    // 1 s at 0.25 s a frame counts down in frames 1 to 4 and resumes in frame 4.
    manager.StartRoutine(target, Waiting(&log, RoutineWaitForSeconds(1)));
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(log, (Log{"frame 1", "wait", "frame 2", "frame 3", "frame 4", "resumed"}));

    log.clear();
    // A wait of zero still costs a frame: the yield happens in frame 5 and the routine goes on in
    // frame 6, not within the same step.
    manager.StartRoutine(target, Waiting(&log, RoutineWaitForSeconds(0)));
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"frame 5", "wait", "frame 6", "resumed"}));

    // With the time scale at 0 only the unscaled wait counts down.
    log.clear();
    clock.delta = 0;
    // This routine has no steps and ends in its first frame. Reassigning the handle does not stop
    // it, because the manager keeps its own entry.
    auto scaled = manager.StartRoutine(target, Counting(&log, "-", 0));
    scaled = manager.StartRoutine(target, Waiting(&log, RoutineWaitForSeconds(0.5)));
    // The unscaled delta is still 0.25 s, so 0.5 s is used up within two of the three frames. The
    // scaled wait subtracts 0 each frame and stays where it is.
    auto unscaled = manager.StartRoutine(target, Waiting(&log, RoutineWaitForSeconds(0.5, true)));
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(unscaled->IsCompleted());
    EXPECT_FALSE(scaled->IsCompleted());

    // The condition ends a long wait early.
    bool ready = false;
    // Two frames can take at most 0.5 s off the 100 s, so only the condition can end this wait.
    // The flag is captured by reference, and the frame after it changes completes the routine.
    auto until = manager.StartRoutine(
        target, Waiting(&log, RoutineWaitForSecondsOrUntil(100, [&ready] { return ready; }, false)));
    Frame();
    EXPECT_FALSE(until->IsCompleted());
    ready = true;
    Frame();
    EXPECT_TRUE(until->IsCompleted());
}

Routine Outer(Log* log) {
    log->push_back("outer");
    co_yield Counting(log, "inner", 1);
    log->push_back("outer resumes");
}

// A yielded routine takes its first step in the frame that yields it, and the caller goes on in
// the frame where it ends. Nesting therefore adds no frames: the inner routine's one step and its
// end fill exactly frames 1 and 2.
TEST_F(RoutineManagerTest, NestedRoutineAdvancesAtOnceAndItsCallerResumesWhenItEnds) {
    manager.StartRoutine(target, Outer(&log));
    Frame();
    Frame();
    EXPECT_EQ(log, (Log{"frame 1", "outer", "inner 0", "frame 2", "inner end", "outer resumes"}));
}

TEST_F(RoutineManagerTest, WaitObjectsAndOperations) {
    struct Flag final : engine::IPolledWait {
        bool wait = true;
        bool KeepWaiting() const override { return wait; }
    };
    auto flag = std::make_shared<Flag>();
    auto operation = std::make_shared<engine::AsyncOperation>();
    // The explicit pointer type makes the template yield the interface pointer and not a pointer
    // to the local struct. The test keeps its own pointer to the same object so that it can change
    // the flag later.
    auto polled = manager.StartRoutine(target, Waiting(&log, std::shared_ptr<engine::IPolledWait>(flag)));
    auto awaited = manager.StartRoutine(target, Waiting(&log, operation));
    Frame();
    Frame();
    EXPECT_FALSE(polled->IsCompleted());
    flag->wait = false;
    Frame();
    EXPECT_TRUE(polled->IsCompleted());
    EXPECT_FALSE(awaited->IsCompleted());
    operation->Finish();
    Frame();
    EXPECT_TRUE(awaited->IsCompleted());
}

TEST_F(RoutineManagerTest, RefusedStartsAndDuplicates) {
    // This manager has no time provider, and starting on it is refused at the call rather than
    // leaving a routine that no frame would reach.
    RoutineManager idle;
    EXPECT_EQ(MessageOf<runtime::NullReferenceException>(
                  [&] { idle.StartRoutine(target, Counting(&log, "a", 1)); }),
              "TimeProvider");
    EXPECT_EQ(MessageOf<runtime::NullReferenceException>(
                  [&] { manager.StartRoutine(std::shared_ptr<int>(), Counting(&log, "a", 1)); }),
              "parameter 'target'");
    EXPECT_EQ(MessageOf<runtime::NullReferenceException>([&] { manager.StartRoutine(target, Routine()); }),
              "parameter 'enumerator'");
    EXPECT_THROW(manager.StopAllRoutinesForTarget(nullptr), runtime::NullReferenceException);

    auto routine = Counting(&log, "a", 3);
    // Stop() ends the routine, but its entry remains until the next walk. Until then the same
    // enumerator counts as a duplicate, for a start and for creating a processor alike.
    manager.StartRoutine(target, routine)->Stop();
    EXPECT_EQ(MessageOf<DuplicateEnumeratorException>([&] { manager.StartRoutine(target, routine); }),
              "Can't add same enumerator twice");
    EXPECT_THROW(manager.CreateProcessor(routine), DuplicateEnumeratorException);
    Frame(); // the stopped routine leaves the list
    EXPECT_NO_THROW(manager.StartRoutine(target, routine));
    // Stopped before its first step and restarted without a further frame, the routine never ran,
    // so only the frame label is present.
    EXPECT_EQ(log, (Log{"frame 1"}));
}

TEST_F(RoutineManagerTest, TargetsAreHeldWeakly) {
    engine::World world;
    auto& object = world.CreateObject("Owner");
    auto forObject = manager.StartRoutine(object, Counting(&log, "object", 5));
    auto other = std::make_shared<int>(1);
    auto forOther = manager.StartRoutine(other, Counting(&log, "other", 5));
    auto first = manager.StartRoutine(target, Counting(&log, "first", 5));
    auto second = manager.StartRoutine(target, Counting(&log, "second", 5));
    Frame();
    world.Destroy(object);
    world.EndFrame();
    // The test held the only lasting owner of this integer. That the routine ends afterwards shows
    // that the manager does not keep its targets alive.
    other.reset();
    manager.StopAllRoutinesForTarget(target);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_TRUE(second->IsCompleted());
    // Stopping by target completes both routines at once, yet all four entries are still listed.
    // The next walk removes them, and it completes the two whose targets are gone without stepping
    // them, so nothing follows "frame 2" in the log.
    EXPECT_EQ(manager.Count(), 4u);
    Frame();
    EXPECT_TRUE(forObject->IsCompleted());
    EXPECT_TRUE(forOther->IsCompleted());
    EXPECT_EQ(manager.Count(), 0u);
    EXPECT_EQ(log, (Log{"frame 1", "object 0", "other 0", "first 0", "second 0", "frame 2"}));
}

// Pausing must freeze the wait's remaining time. Of 0.5 s, the first frame takes 0.25 s, the two
// paused frames take nothing, and the first frame after resuming takes the rest.
TEST_F(RoutineManagerTest, PauseResumeAndState) {
    auto processor = std::dynamic_pointer_cast<EnumeratorRoutineProcessor>(
        manager.StartRoutine(target, Waiting(&log, RoutineWaitForSeconds(0.5))));
    std::vector<RoutineState> states;
    auto c = processor->OnStateChange.Subscribe([&](RoutineState s) { states.push_back(s); });
    int completions = 0;
    auto d = processor->OnComplete().Subscribe([&](IRoutineProcessor&) { ++completions; });
    Frame(); // the wait starts and counts this frame: 0.25 s left
    processor->Pause();
    Frame();
    Frame();
    EXPECT_FALSE(processor->IsCompleted());
    processor->Resume();
    Frame(); // the paused frames did not count
    EXPECT_TRUE(processor->IsCompleted());
    // The listener was attached before the first frame, and that frame adds no entry: taking a
    // step is not a state change. Completed is final, so both Pause() and Resume() throw from
    // there on.
    EXPECT_EQ(states, (std::vector<RoutineState>{RoutineState::Paused, RoutineState::InProgress,
                                                 RoutineState::Completed}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(MessageOf<RoutineWrongStateException>([&] { processor->Pause(); }),
              "Routine state can't be changed from Completed to Paused");
    EXPECT_THROW(processor->Resume(), RoutineWrongStateException);
    processor->SetDebugId("loader");
    EXPECT_EQ(processor->ToString(), "Framework.Routines.EnumeratorRoutineProcessor  loader");
}

TEST_F(RoutineManagerTest, RefusedYieldsFailTheirRoutine) {
    struct Case {
        Routine routine;
        std::string message;
    };
    // This processor is never started; it exists to be yielded by the third case. Waiting on a
    // processor is refused, whereas yielding a plain routine is the supported way to nest.
    auto processor = manager.CreateProcessor(Counting(&log, "p", 1));
    std::vector<Case> cases;
    cases.push_back({Waiting(&log, engine::WaitForSeconds{1}),
                     "RoutineManager doesn't support Engine.WaitForSeconds. Use "
                     "Framework.Routines.RoutineWaitForSeconds instead"});
    cases.push_back({Waiting(&log, engine::WaitForFrameEnd{}),
                     "RoutineManager doesn't support Engine.WaitForFrameEnd. Use  instead"});
    cases.push_back({Waiting(&log, std::shared_ptr<const engine::RoutineYield>(processor)),
                     UsingRoutineProcessorInYieldingException::ErrorMessage});
    for (auto& c : cases) {
        std::string got;
        const void* failedFor = nullptr;
        // The handler runs inside the Frame() call below, so capturing this iteration's locals by
        // reference is enough. It receives the target as a raw pointer, which is compared by
        // identity.
        manager.StartRoutine(target, c.routine, [&](const void* t, std::exception_ptr e) {
            failedFor = t;
            got = runtime::MessageOf(e);
        });
        Frame();
        EXPECT_EQ(got, c.message);
        EXPECT_EQ(failedFor, target.get());
    }
}

TEST_F(RoutineManagerTest, FailuresGoToTheHandlerThenOnErrorThenOutOfTheWalk) {
    std::vector<std::string> errors;
    // Releasing the connection leaves the listener attached after this statement; it is removed
    // later by clearing the event.
    manager.OnError
        .Subscribe([&](const void*, std::exception_ptr e) { errors.push_back(runtime::MessageOf(e)); })
        .Release();
    auto failing = manager.StartRoutine(target, Throwing(0));
    Frame();
    EXPECT_TRUE(failing->IsCompleted());
    EXPECT_EQ(errors, (Log{"step failed"}));

    // With no listener and no handler on the start call, the exception travels out through the
    // clock's raise to the caller of Frame().
    manager.OnError.Clear();
    auto first = manager.StartRoutine(target, Throwing(0));
    auto after = manager.StartRoutine(target, Counting(&log, "after", 3));
    log.clear();
    EXPECT_THROW(Frame(), std::runtime_error);
    EXPECT_EQ(log, (Log{"frame 2"})); // the rest of that walk was skipped
    // The exception cut the walk short before its cleanup, so the failed routine is still counted
    // beside the one that was not reached. The following frame removes the first and gives the
    // second its first step.
    EXPECT_EQ(manager.Count(), 2u);
    Frame();
    EXPECT_EQ(manager.Count(), 1u);
    EXPECT_EQ(log, (Log{"frame 2", "frame 3", "after 0"}));
}

// An immediate run steps the processor in a loop inside the call and does not put it in the
// manager's list. The log therefore has no frame labels and the count stays 0.
TEST_F(RoutineManagerTest, ImmediateRunFinishesWithinTheCallOrRefusesWhatNeedsFrames) {
    auto processor = manager.CreateProcessor(Outer(&log));
    manager.StartProcessorImmediate(target, *processor);
    EXPECT_TRUE(processor->IsCompleted());
    EXPECT_EQ(log, (Log{"outer", "inner 0", "inner end", "outer resumes"}));
    EXPECT_EQ(manager.Count(), 0u);

    // With a delta of 0 the wait can never count down, and the call throws instead of looping
    // forever. A paused processor cannot advance either; given a handler, that failure goes to the
    // handler and the call returns normally.
    clock.delta = 0;
    auto stalled = manager.CreateProcessor(Waiting(&log, RoutineWaitForSeconds(1)));
    EXPECT_THROW(manager.StartProcessorImmediate(target, *stalled), runtime::InvalidOperationException);
    auto paused = manager.CreateProcessor(Counting(&log, "p", 1));
    paused->Pause();
    std::exception_ptr handled;
    manager.StartProcessorImmediate(target, *paused, [&](const void*, std::exception_ptr e) { handled = e; });
    EXPECT_TRUE(handled);

    clock.delta = 0.25f; // time flows: the wait ends within the call
    auto timed = manager.CreateProcessor(Waiting(&log, RoutineWaitForSeconds(1)));
    manager.StartProcessorImmediate(target, *timed);
    EXPECT_TRUE(timed->IsCompleted());
}

// Uninitializing clears the time provider as well as stopping the routines, so the later frame has
// no path to the manager and the routine never takes a step.
TEST_F(RoutineManagerTest, UninitDetachesAndStopsEverything) {
    auto running = manager.StartRoutine(target, Counting(&log, "a", 5));
    manager.StartInit();
    manager.StartUninit();
    EXPECT_EQ(manager.TimeProvider(), nullptr);
    EXPECT_TRUE(running->IsCompleted());
    Frame();
    EXPECT_EQ(log, (Log{"frame 1"}));
}

TEST_F(RoutineManagerTest, FrameTimeProviderDrivesTheManagerFromTheWorld) {
    // The provider is a shared instance, so one left from earlier use would belong to another
    // world. It is reset again at the end, before the local world is destroyed.
    FrameTimeProvider::ResetInstance();
    engine::World world;
    auto& provider = FrameTimeProvider::Instance(world);
    EXPECT_EQ(&FrameTimeProvider::Instance(world), &provider);
    EXPECT_EQ(provider.Owner().Name(), "-FrameTimeProvider");
    EXPECT_EQ(&provider.Owner().GetScene(), &world.PersistentScene());

    manager.SetTimeProvider(&provider);
    manager.StartRoutine(target, Throwing(1));
    // The cap is raised to 1 s so that the 0.5 s frame passes whole. A time scale of 0.5 then
    // gives a scaled delta of 0.25 s and an unscaled one of 0.5 s.
    world.GetTime().maximumDeltaTime = 1;
    world.GetTime().timeScale = 0.5f;
    auto step = [&] {
        world.BeginFrame(0.5f);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    };
    step();
    EXPECT_FLOAT_EQ(provider.deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(provider.unscaledDeltaTime(), 0.5f);
    {
        runtime::LogCapture capture;
        // Throwing(1) yielded in the previous step, so this second one throws. The capture is
        // limited to this block so that it sees only this frame's messages.
        step(); // the failure leaves the walk; with nobody on OnError it is logged
        EXPECT_TRUE(capture.Contains(runtime::LogLevel::Error, "step failed"));
    }
    manager.StartRoutine(target, Throwing(0));
    std::string reported;
    auto c = provider.OnError.Subscribe(
        [&](FrameTimeProvider&, std::exception_ptr e) { reported = runtime::MessageOf(e); });
    step();
    EXPECT_EQ(reported, "step failed");
    // The manager is detached before the provider is reset, so it is not left holding a provider
    // that no longer exists.
    manager.SetTimeProvider(nullptr);
    FrameTimeProvider::ResetInstance();
}

} // namespace
} // namespace framework
