/*
 * Checks how WhenAll and WhenAny combine several tasks, using completion sources to finish them in
 * an order other than the argument order. WhenAll waits for every task and then gives all results
 * or one failure. WhenAny completes with the index of the first task to finish, whatever that
 * task's outcome.
 */
#include "runtime/errors.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/tasks/when_all.hpp"
#include "runtime/tasks/when_any.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace runtime {
namespace {

TEST(WhenAll, WaitsForAllThenReportsTheFirstFailureInArgumentOrder) {
    TaskCompletionSource<int> a, b, c;
    auto all = WhenAll(std::vector{a.GetTask(), b.GetTask(), c.GetTask()});
    // c fails before b in time, but b stands earlier in the list, so "second" is the failure
    // reported.
    c.SetException(std::make_exception_ptr(std::runtime_error("third")));
    b.SetException(std::make_exception_ptr(std::runtime_error("second")));
    EXPECT_FALSE(all.IsCompleted()); // a still runs
    a.SetResult(1);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "second");
    }
}

TEST(WhenAll, ResultsInOrderCancellationAndArgumentErrors) {
    TaskCompletionSource<int> a, b;
    auto values = WhenAll(std::vector{a.GetTask(), b.GetTask()});
    b.SetResult(2);
    a.SetResult(1);
    // Results follow the arguments, although b finished first.
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2}));

    TaskCompletionSource<std::string> text;
    TaskCompletionSource<> done;
    auto mixed = WhenAll(Task<int>::FromResult(7), text.GetTask(), done.GetTask());
    text.SetResult("rose");
    done.SetResult();
    // A task without a result fills its place in the tuple with monostate.
    EXPECT_EQ(mixed.Result(), std::make_tuple(7, std::string("rose"), std::monostate{}));

    auto canceled = WhenAll(std::vector{Task<>::CompletedTask(), Task<>::FromCanceled()});
    EXPECT_TRUE(canceled.IsCanceled());
    // A failure outranks a cancellation even when the cancelled task comes first.
    auto faultBeatsCancel = WhenAll(Task<>::FromCanceled(),
                                    Task<>::FromException(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_TRUE(faultBeatsCancel.IsFaulted());
    // With nothing to wait for, the combined task is complete at once.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    EXPECT_THROW(WhenAll(std::vector{Task<>()}).Result(), ArgumentException);
}

TEST(WhenAny, GivesTheFirstToFinishAndLeavesTheOthers) {
    TaskCompletionSource<int> a, b;
    auto any = WhenAny(std::vector{a.GetTask(), b.GetTask()});
    EXPECT_FALSE(any.IsCompleted());
    b.SetException(std::make_exception_ptr(std::runtime_error("late stock")));
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    // b failed, yet the combined task succeeds: its result is b's index, 1, and the error stays in
    // b.
    EXPECT_EQ(any.Result(), 1u);
    a.SetResult(3); // nobody waits any more
    EXPECT_TRUE(b.GetTask().IsFaulted());
    b.GetTask().Exception();

    EXPECT_EQ(WhenAny(a.GetTask(), Task<>::CompletedTask()).Result(), 0u); // already finished: lowest index
    EXPECT_THROW(WhenAny(std::vector<Task<>>{}).Result(), ArgumentException);
}

} // namespace
} // namespace runtime
