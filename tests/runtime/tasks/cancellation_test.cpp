/*
 * Tests cancellation from the source's callbacks up to tasks that wait with a token. Cancelling
 * runs the registered callbacks synchronously, so results can be checked right after Cancel
 * returns. Registrations, linked sources and waits each hang on a token, and the tests also cover
 * what happens when one side goes away before the other.
 */
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace runtime {
namespace {

TEST(Cancellation, CallbacksRunOnceInOrderAndRemovedOnesNever) {
    CancellationTokenSource source;
    auto token = source.Token();
    std::vector<std::string> calls;
    // Declared early so that the first callback can capture it; the real registration is assigned
    // below, before the cancel.
    CancellationTokenRegistration second;
    auto first = token.Register([&] {
        calls.push_back("first");
        second.Dispose(); // removed during the cancel: never runs
    });
    second = token.Register([&] { calls.push_back("second"); });
    // An exception from a callback is logged. It neither leaves Cancel nor keeps the third
    // callback from running.
    auto throwing = token.Register([] { throw std::runtime_error("bad callback"); });
    auto third = token.Register([&] { calls.push_back("third"); });
    auto removed = token.Register([&] { calls.push_back("removed"); });
    // The result says whether this call removed the callback, so the second attempt returns false.
    EXPECT_TRUE(removed.Unregister());
    EXPECT_FALSE(removed.Unregister());

    LogCapture capture;
    source.Cancel();
    // Cancelling again runs nothing, which is why "first" and "third" appear once each.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad callback"));
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    auto late = token.Register([&] { calls.push_back("late"); }); // runs at once
    EXPECT_EQ(calls.back(), "late");

    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_NO_THROW(CancellationToken::None().ThrowIfCancellationRequested());
}

TEST(Cancellation, LinkedSourceFollowsItsParentsAndRegistrationOutlivesTheSource) {
    CancellationTokenSource parent;
    // The None token can never fire, so the linked source effectively follows `parent` alone.
    CancellationTokenSource linked({CancellationToken::None(), parent.Token()});
    EXPECT_FALSE(linked.IsCancellationRequested());
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    // The parent is already cancelled here, so the new source starts out cancelled.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({parent.Token()}).IsCancellationRequested());

    CancellationTokenRegistration outlives;
    CancellationToken kept;
    {
        CancellationTokenSource gone;
        kept = gone.Token();
        outlives = kept.Register([] {});
    }
    // The source no longer exists, yet disposing must work. Its token stays usable and reports no
    // cancellation.
    outlives.Dispose();
    EXPECT_FALSE(kept.IsCancellationRequested());
}

// Logs how the wait ended. The rethrow matters: without it the returned task would not end as
// cancelled, which the test below checks.
Task<int> Waits(Task<int> task, CancellationToken token, std::vector<std::string>* log) {
    try {
        int value = co_await task.WaitAsync(token);
        log->push_back("got " + std::to_string(value));
        co_return value;
    } catch (const OperationCanceledException&) {
        log->push_back("canceled");
        throw;
    }
}

TEST(Cancellation, WaitAsyncFollowsTheWaitWithCancellationRules) {
    TaskCompletionSource<int> source;
    auto task = source.GetTask();
    // A token that can never be cancelled gives the task itself.
    EXPECT_TRUE(task.WaitAsync(CancellationToken::None()) == task);
    // A token already cancelled gives a cancelled task, even for a finished task.
    CancellationTokenSource done;
    done.Cancel();
    EXPECT_TRUE(Task<int>::FromResult(1).WaitAsync(done.Token()).IsCanceled());
    EXPECT_TRUE(WithCancellation(task, done.Token()).IsCanceled());

    // Otherwise the first of the two; the task runs on.
    std::vector<std::string> log;
    CancellationTokenSource first;
    CancellationTokenSource second;
    // Two waits on one task with separate tokens, so cancelling one must affect neither the other
    // wait nor the task.
    auto canceledWait = Waits(task, first.Token(), &log);
    auto completedWait = Waits(task, second.Token(), &log);
    first.Cancel();
    EXPECT_TRUE(canceledWait.IsCanceled());
    EXPECT_FALSE(task.IsCompleted());
    // Resumes the remaining wait within this call, so its result is ready on the next line.
    source.SetResult(4);
    EXPECT_EQ(completedWait.Result(), 4);
    second.Cancel(); // the registration was released: nothing happens
    EXPECT_EQ(log, (std::vector<std::string>{"canceled", "got 4"}));
}

} // namespace
} // namespace runtime
