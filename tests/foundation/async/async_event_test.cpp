/*
 * Checks an awaitable event that can be fired and reset, and progress reports that the reporter
 * awaits. A coroutine runs up to its first unfinished await as soon as it is called, and
 * FireEvent, Reset and Cancel resume or settle the waits before they return. That is why the
 * assertions can look at tasks and logs right after those calls. In the progress test, time moves
 * only through Tick, so the test decides when a report ends.
 */
#include "foundation/async/async_event.hpp"
#include "foundation/async/progress_async.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace foundation {
namespace {

using runtime::CancellationToken;
using runtime::CancellationTokenSource;
using runtime::Task;

TEST(AsyncEvent, FiredEventStaysFiredAndOneFireReleasesEveryWait) {
    AsyncEvent early;
    early.FireEvent();
    EXPECT_TRUE(early.WaitAsync().IsCompletedSuccessfully());

    AsyncEvent event;
    auto a = event.WaitAsync();
    auto b = event.WaitAsync();
    EXPECT_FALSE(a.IsCompleted());
    event.FireEvent();
    event.FireEvent(); // changes nothing
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_TRUE(b.IsCompletedSuccessfully());
}

TEST(AsyncEvent, TokenCancelsOnlyItsOwnWait) {
    CancellationTokenSource done;
    done.Cancel();
    AsyncEvent fired;
    fired.FireEvent();
    // A token that is already canceled wins over an event that has already fired. With a token
    // that cannot be canceled, the same event completes the wait at once.
    EXPECT_TRUE(fired.WaitAsync(done.Token()).IsCanceled());
    EXPECT_TRUE(fired.WaitAsync(CancellationToken::None()).IsCompletedSuccessfully());

    AsyncEvent event;
    CancellationTokenSource source;
    auto canceled = event.WaitAsync(source.Token());
    auto plain = event.WaitAsync();
    source.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(plain.IsCompleted());
    event.FireEvent();
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
}

// Reset ends the first wait with an OperationCanceledException and resumes this coroutine before
// returning, so the second wait begins while Reset is still running. Both pointers must stay valid
// until the coroutine finishes.
Task<> WaitsAgainAfterReset(AsyncEvent* event, std::vector<std::string>* log) {
    try {
        co_await event->WaitAsync();
        log->push_back("fired");
    } catch (const runtime::OperationCanceledException&) {
        log->push_back("reset");
    }
    co_await event->WaitAsync(); // the new source is already in place
    log->push_back("fired after reset");
}

TEST(AsyncEvent, ResetCancelsPendingWaitsAndStartsOver) {
    AsyncEvent event;
    std::vector<std::string> log;
    auto waiter = WaitsAgainAfterReset(&event, &log);
    event.Reset();
    EXPECT_EQ(log, (std::vector<std::string>{"reset"}));
    EXPECT_FALSE(waiter.IsCompleted());
    event.FireEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"reset", "fired after reset"}));

    event.Reset(); // a fired source stays fired for those who hold it; the event starts over
    EXPECT_FALSE(event.WaitAsync().IsCompleted());
}

// The usual shape: the event lives in the waiter's frame and is fired from a callback held elsewhere.
Task<> WaitForClick(std::function<void()>* onClick, std::vector<std::string>* log) {
    // The frame owns the event and the callback keeps a bare pointer, which is valid only until
    // this coroutine ends.
    auto event = std::make_unique<AsyncEvent>();
    *onClick = [raw = event.get()] { raw->FireEvent(); };
    co_await event->WaitAsync();
    log->push_back("clicked");
} // the event dies here, inside FireEvent

TEST(AsyncEvent, EventDestroyedInsideFireEventIsSafe) {
    std::function<void()> onClick;
    std::vector<std::string> log;
    auto flow = WaitForClick(&onClick, &log);
    auto click = onClick; // the button copies its action before calling it
    // FireEvent resumes the coroutine, which logs, finishes and destroys the event; control then
    // returns into FireEvent. It must therefore touch no member after it has released the waiters.
    click();
    EXPECT_EQ(log, (std::vector<std::string>{"clicked"}));
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
}

class AnimatedBar final : public IProgressAsync<float> {
public:
    explicit AnimatedBar(runtime::FrameScheduler* frames)
        : _frames(frames) {}
    // Animate gets all it needs as parameters, but one of them points at shown, so the bar has to
    // outlive the returned task.
    Task<> ReportAsync(float value, CancellationToken cancellation) override {
        return Animate(_frames, value, std::move(cancellation), &shown);
    }
    std::vector<float> shown;

private:
    static Task<> Animate(runtime::FrameScheduler* frames, float value, CancellationToken token,
                          std::vector<float>* shown) {
        // Recorded before the delay, so shown tells which reports have started, not which have
        // ended.
        shown->push_back(value);
        co_await frames->DelayRealtime(0.5, token);
    }
    runtime::FrameScheduler* _frames;
};

Task<> Load(IProgressAsync<float>* progress, int steps) {
    co_await progress->ReportAsync(0);
    // With steps = 2 the reports are 0, 0.5 and 1. With steps = 0 the loop is skipped, so there is
    // no division by zero.
    for (int step = 1; step <= steps; ++step)
        co_await progress->ReportAsync(static_cast<float>(step) / static_cast<float>(steps));
}

TEST(ProgressAsync, ReporterWaitsForEachReport) {
    runtime::FrameScheduler frames;
    AnimatedBar bar(&frames);
    auto load = Load(&bar, 2);
    EXPECT_EQ(bar.shown, (std::vector<float>{0.0f}));
    // This ends the delay of the first report, and the reporter starts the next one within the
    // same tick. Three reports of 0.5 seconds therefore need three ticks.
    frames.Tick(0.5, 0.5);
    EXPECT_EQ(bar.shown, (std::vector<float>{0.0f, 0.5f}));
    frames.Tick(0.5, 0.5);
    frames.Tick(0.5, 0.5);
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(bar.shown, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

} // namespace
} // namespace foundation
