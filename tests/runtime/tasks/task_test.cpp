/*
 * Checks the life of a Task from its eager start to its outcome: result, failure or cancellation.
 * Small coroutines await each other or a TaskCompletionSource, which lets a test choose the moment
 * and order of completion. Completing a source resumes its waiters inside that call, so the tests
 * can compare logs straight afterwards without a scheduler.
 */
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace runtime {
namespace {

Task<int> Immediate(int value) {
    co_return value;
}

Task<int> Doubled(Task<int> source) {
    co_return 2 * co_await source;
}

// The co_return after the throw is never reached, but it makes this a coroutine. Without it the
// exception would leave the call itself instead of being stored in the task.
Task<> Throws(std::string message) {
    throw std::runtime_error(message);
    co_return;
}

// The exception type decides the outcome: this one ends the task as canceled, not faulted.
Task<> CancelsItself() {
    throw OperationCanceledException();
    co_return;
}

// The result shows which value came from which task: 1 and 2 give 12, swapped they would give 21.
Task<int> AwaitsBoth(Task<int> first, Task<int> second) {
    int a = co_await first;
    int b = co_await second;
    co_return a * 10 + b;
}

// Catches failures and cancellations alike and logs them, so the recording task itself does not
// fault.
Task<> Record(Task<int> source, std::vector<std::string>* log, std::string name) {
    try {
        int value = co_await source;
        log->push_back(name + " " + std::to_string(value));
    } catch (const std::exception& e) {
        log->push_back(name + " failed: " + e.what());
    }
}

TEST(Task, RunsEagerlyAndFinishesInsideTheCallWhenNothingSuspends) {
    auto task = Doubled(Immediate(21));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(Task<int>::FromResult(7).Result(), 7);
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
}

TEST(Task, OutcomesAndTheirQueries) {
    auto faulted = Throws("boom");
    EXPECT_TRUE(faulted.IsCompleted());
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_FALSE(faulted.IsCanceled());
    EXPECT_THROW(faulted.Result(), std::runtime_error);

    auto canceled = CancelsItself();
    EXPECT_TRUE(canceled.IsCompleted());
    EXPECT_TRUE(canceled.IsCanceled());
    // Cancellation leaves no stored exception to query, yet Result still throws.
    EXPECT_EQ(canceled.Exception(), nullptr);
    EXPECT_THROW(canceled.Result(), OperationCanceledException);

    TaskCompletionSource<int> source;
    auto running = source.GetTask();
    EXPECT_FALSE(running.IsCompleted());
    EXPECT_THROW(running.Result(), InvalidOperationException);

    // A default-constructed task refers to nothing, so even a query throws. Awaited inside a
    // coroutine, the same error becomes that coroutine's failure.
    Task<int> absent;
    EXPECT_THROW(absent.IsCompleted(), NullReferenceException);
    auto awaitsAbsent = Doubled(absent);
    EXPECT_TRUE(awaitsAbsent.IsFaulted());
    EXPECT_THROW(awaitsAbsent.Result(), NullReferenceException);
}

TEST(Task, FailuresTravelThroughAwaitsAndSeveralWaitersResumeInOrder) {
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    auto first = Record(source.GetTask(), &log, "first");
    // Here Doubled is the source's second waiter. When resumed it finishes with 2 * 5 and resumes
    // its own Record at once, so "second 10" comes before "third 5".
    auto second = Record(Doubled(source.GetTask()), &log, "second");
    auto third = Record(source.GetTask(), &log, "third");
    EXPECT_TRUE(log.empty());
    source.SetResult(5);
    EXPECT_EQ(log, (std::vector<std::string>{"first 5", "second 10", "third 5"}));
    // A source completes once: a second Set call throws, while the Try form returns false.
    EXPECT_THROW(source.SetResult(6), InvalidOperationException);
    EXPECT_FALSE(source.TrySetCanceled());

    TaskCompletionSource<int> failing;
    log.clear();
    auto waiter = Record(Doubled(failing.GetTask()), &log, "waiter");
    failing.SetException(std::make_exception_ptr(std::runtime_error("no stock")));
    EXPECT_EQ(log, (std::vector<std::string>{"waiter failed: no stock"}));
}

TEST(Task, AwaitingSuspendedTasksInSequence) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    auto both = AwaitsBoth(a.GetTask(), b.GetTask());
    // The coroutine is still waiting for a, so finishing b resumes nobody. Once a is set, b is
    // already complete and the rest runs through without suspending.
    b.SetResult(2);
    EXPECT_FALSE(both.IsCompleted());
    a.SetResult(1);
    EXPECT_EQ(both.Result(), 12);
}

TEST(Task, UnobservedFailureIsLoggedWhenTheLastReferenceGoes) {
    LogCapture capture;
    (void)Throws("lost order"); // dropped at once
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Unobserved task failure: lost order"));

    capture.Clear();
    {
        auto seen = Throws("seen");
        // Reading the result counts as observing the failure, so nothing is logged when the task
        // goes. The dropped cancelled task below is not logged either.
        EXPECT_THROW(seen.Result(), std::runtime_error);
        (void)CancelsItself();
    }
    EXPECT_TRUE(capture.Records().empty());
}

TEST(Task, AbandonedCompletionSourceCancelsItsTask) {
    std::vector<std::string> log;
    Task<> waiter;
    Task<int> task;
    {
        // Destroying the source without a result cancels its task and resumes the waiter, all
        // before the block is left.
        TaskCompletionSource<int> source;
        task = source.GetTask();
        waiter = Record(task, &log, "waiter");
    }
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(log, (std::vector<std::string>{"waiter failed: The operation was canceled."}));
}

struct MoveOnly {
    std::unique_ptr<int> value;
};

Task<MoveOnly> MakeMoveOnly(int v) {
    co_return MoveOnly{std::make_unique<int>(v)};
}

Task<int> ReadMoveOnly() {
    // The await moves the result out of the task; the unique_ptr member rules out a copy.
    auto result = co_await MakeMoveOnly(3);
    co_return *result.value;
}

TEST(Task, MoveOnlyResultsAreTakenByTheAwaiter) {
    EXPECT_EQ(ReadMoveOnly().Result(), 3);
}

} // namespace
} // namespace runtime
