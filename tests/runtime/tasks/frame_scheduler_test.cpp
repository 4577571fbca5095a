/*
 * Drives a FrameScheduler by hand: small coroutines suspend on it, and the tests call Tick with
 * scaled and then real seconds and compare the lines in a shared log. A helper runs inside its own
 * call up to its first wait, so the order of the calls is the order of the queue. PendingCount
 * then tells whether a finished or cancelled wait has left that queue. Coroutines hold the log by
 * raw pointer, so it has to outlive those that may still write to it.
 */
#include "runtime/errors.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runtime {
namespace {

using Log = std::vector<std::string>;

Task<> AfterFrames(FrameScheduler* frames, int count, Log* log, std::string name) {
    co_await frames->Frames(count);
    log->push_back(name);
}

Task<> AfterDelay(FrameScheduler* frames, double seconds, bool realtime, Log* log, std::string name) {
    if (realtime)
        co_await frames->DelayRealtime(seconds);
    else
        co_await frames->Delay(seconds);
    log->push_back(name);
}

// Waits a frame, then starts another one-frame wait from inside the tick.
Task<> Chain(FrameScheduler* frames, Log* log) {
    co_await frames->NextFrame();
    log->push_back("chain 1");
    (void)AfterFrames(frames, 1, log, "started in tick"); // runs on in the scheduler
    co_await frames->NextFrame();
    log->push_back("chain 2");
}

TEST(FrameScheduler, ResumesFirstInFirstOutAndNeverInTheTickThatQueuedTheWait) {
    FrameScheduler frames;
    Log log;
    auto a = AfterFrames(&frames, 1, &log, "a");
    auto chain = Chain(&frames, &log);
    auto b = AfterFrames(&frames, 2, &log, "b");
    auto c = AfterFrames(&frames, 1, &log, "c");
    // Zero frames does not suspend, so this line is logged before any tick.
    auto zero = AfterFrames(&frames, 0, &log, "zero frames");
    EXPECT_EQ(log, (Log{"zero frames"}));

    frames.Tick(0.016, 0.016);
    EXPECT_EQ(log, (Log{"zero frames", "a", "chain 1", "c"}));
    // "b" was queued before the first tick. The other two waits joined during that tick, first the
    // started task and then the chain's own second wait, and they keep that order here.
    frames.Tick(0.016, 0.016);
    EXPECT_EQ(log, (Log{"zero frames", "a", "chain 1", "c", "b", "started in tick", "chain 2"}));
    EXPECT_EQ(frames.PendingCount(), 0u);
    EXPECT_TRUE(chain.IsCompletedSuccessfully());
}

TEST(FrameScheduler, ScaledDelaysStopAtTimeScaleZeroRealtimeOnesGoOn) {
    FrameScheduler frames;
    Log log;
    auto scaled = AfterDelay(&frames, 0.3, false, &log, "scaled");
    auto real = AfterDelay(&frames, 0.3, true, &log, "real");
    // Each tick adds 0 scaled and 0.1 real seconds, so after three only the realtime wait has
    // reached 0.3.
    for (int i = 0; i < 3; ++i)
        frames.Tick(0.0, 0.1); // paused game
    EXPECT_EQ(log, (Log{"real"}));
    EXPECT_EQ(frames.PendingCount(FrameScheduler::WaitKind::Realtime), 0u);
    EXPECT_EQ(frames.PendingCount(FrameScheduler::WaitKind::Scaled), 1u);
    frames.Tick(0.1, 0.1);
    frames.Tick(0.1, 0.1);
    EXPECT_EQ(log, (Log{"real"}));
    frames.Tick(0.1, 0.1); // 0.1 three times adds up to the delay despite rounding
    EXPECT_EQ(log, (Log{"real", "scaled"}));
}

// Turns the cancellation into a log line, so the task itself still completes normally.
Task<> WaitWithToken(FrameScheduler* frames, CancellationToken token, Log* log) {
    try {
        co_await frames->Delay(1.0, token);
        log->push_back("done");
    } catch (const OperationCanceledException&) {
        log->push_back("canceled");
    }
}

TEST(FrameScheduler, CancelledWaitLeavesTheQueue) {
    FrameScheduler frames;
    CancellationTokenSource source;
    Log log;
    auto waiting = WaitWithToken(&frames, source.Token(), &log);
    auto other = AfterFrames(&frames, 1, &log, "other");
    EXPECT_EQ(frames.PendingCount(), 2u);
    // Cancel resumes the waiter inside the call; no tick is needed for "canceled" to appear.
    source.Cancel();
    EXPECT_EQ(log, (Log{"canceled"}));
    EXPECT_EQ(frames.PendingCount(), 1u);
    frames.Tick(5, 5);
    EXPECT_EQ(log, (Log{"canceled", "other"}));

    // With a token that is already cancelled the delay throws at once and never joins the queue.
    auto already = WaitWithToken(&frames, source.Token(), &log);
    EXPECT_EQ(log.back(), "canceled");
    EXPECT_EQ(frames.PendingCount(), 0u);
}

TEST(FrameScheduler, CancelAfterCountsScaledTime) {
    FrameScheduler frames;
    CancellationTokenSource source;
    source.CancelAfter(frames, 0.5);
    // 0.25 is exact in binary, so two ticks reach 0.5 without rounding.
    frames.Tick(0.25, 0.25);
    EXPECT_FALSE(source.IsCancellationRequested());
    frames.Tick(0.25, 0.25);
    EXPECT_TRUE(source.IsCancellationRequested());

    {
        CancellationTokenSource gone;
        gone.CancelAfter(frames, 0.1);
    }
    frames.Tick(1, 1); // the source is gone: nothing happens
    EXPECT_EQ(frames.PendingCount(), 0u);
}

TEST(FrameScheduler, DestroyingTheSchedulerCancelsItsWaiters) {
    Log log;
    // Declared outside the block so that the outcome can be read after the scheduler has gone.
    Task<> waiting;
    {
        FrameScheduler frames;
        waiting = AfterFrames(&frames, 3, &log, "never");
    }
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(log.empty());
}

Task<> TicksAgain(FrameScheduler* frames, Log* log) {
    co_await frames->NextFrame();
    try {
        // The outer tick is still running when it resumes this coroutine, so the nested call
        // throws. Catching it here lets the task end normally.
        frames->Tick(0, 0);
    } catch (const InvalidOperationException&) {
        log->push_back("refused");
    }
}

TEST(FrameScheduler, TickInsideATickIsRefused) {
    FrameScheduler frames;
    Log log;
    auto task = TicksAgain(&frames, &log);
    // A tick of zero seconds still counts as a frame and releases NextFrame.
    frames.Tick(0, 0);
    EXPECT_EQ(log, (Log{"refused"}));
}

} // namespace
} // namespace runtime
