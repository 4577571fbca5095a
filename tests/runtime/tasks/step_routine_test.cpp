/*
 * Steps tasks through the enumerator that AsIEnumerator returns, calling MoveNext by hand while a
 * TaskCompletionSource decides when the work ends. MoveNext gives true while the task runs. After
 * that a plain task ends the routine, whereas a task with a result takes one more step that shows
 * the value in Current.
 */
#include "runtime/errors.hpp"
#include "runtime/tasks/step_routine.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <any>
#include <gtest/gtest.h>
#include <stdexcept>

namespace runtime {
namespace {

using TaskExtensions::AsIEnumerator;

TEST(AsIEnumerator, TaskWithoutResult) {
    TaskCompletionSource<> source;
    auto routine = AsIEnumerator(source.GetTask());
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_FALSE(routine->Current().has_value());
    source.SetResult();
    EXPECT_FALSE(routine->MoveNext());
    // Stepping past the end stays false and does not throw.
    EXPECT_FALSE(routine->MoveNext());

    EXPECT_FALSE(AsIEnumerator(Task<>::CompletedTask())->MoveNext());
    EXPECT_FALSE(AsIEnumerator(Task<>::FromCanceled())->MoveNext()); // cancelled ends normally
    auto faulted = AsIEnumerator(Task<>::FromException(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_THROW(faulted->MoveNext(), std::runtime_error);
    EXPECT_THROW(AsIEnumerator(Task<>())->MoveNext(), NullReferenceException);
    EXPECT_THROW(routine->Reset(), NotSupportedException);
}

TEST(AsIEnumerator, TaskWithResult) {
    TaskCompletionSource<int> source;
    auto routine = AsIEnumerator(source.GetTask());
    EXPECT_TRUE(routine->MoveNext());
    // Until the result arrives Current holds a default int, not an empty any, so the cast
    // succeeds.
    EXPECT_EQ(std::any_cast<int>(routine->Current()), 0);
    source.SetResult(7);
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_EQ(std::any_cast<int>(routine->Current()), 7);
    EXPECT_FALSE(routine->MoveNext());

    // A task that finished beforehand still takes its result step: true with 7, then false.
    auto finished = AsIEnumerator(Task<int>::FromResult(7));
    EXPECT_TRUE(finished->MoveNext());
    EXPECT_EQ(std::any_cast<int>(finished->Current()), 7);
    EXPECT_FALSE(finished->MoveNext());

    // Unlike the task without a result above, a cancelled one throws here.
    EXPECT_THROW(AsIEnumerator(Task<int>::FromCanceled())->MoveNext(), OperationCanceledException);
    auto faulted = AsIEnumerator(Task<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_THROW(faulted->MoveNext(), std::runtime_error);
    EXPECT_FALSE(faulted->MoveNext()); // the error ended it
    EXPECT_THROW(AsIEnumerator(Task<int>())->MoveNext(), NullReferenceException);
    EXPECT_THROW(finished->Reset(), NotSupportedException);
}

} // namespace
} // namespace runtime
