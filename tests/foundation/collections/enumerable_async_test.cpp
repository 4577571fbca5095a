/*
 * Checks asynchronous projections, which start a task per element and gather the results in source
 * order, and a helper that lists the registered names of the elements' run-time types.
 * TaskCompletionSource lets a test finish the tasks in an order of its choice, and so tell source
 * order from completion order. A failure or cancellation is reported through the returned task,
 * and not before the other started tasks have ended.
 */
#include "foundation/collections/enumerable_async.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace foundation::EnumerableExtensions {
namespace {

using runtime::Task;
using runtime::TaskCompletionSource;

TEST(SelectToListAsync, AwaitsAllBeforeReportingTheFirstFailure) {
    std::vector<TaskCompletionSource<int>> sources(3);
    std::vector<int> started;
    auto select = [&](int i) {
        started.push_back(i);
        return sources[static_cast<std::size_t>(i)].GetTask();
    };
    Task<std::vector<int>> all = SelectToArrayAsync(std::vector<int>{0, 1, 2}, select);
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2})); // every task started before any is awaited
    sources[2].SetException(std::make_exception_ptr(runtime::InvalidOperationException("late")));
    sources[1].SetException(std::make_exception_ptr(runtime::InvalidOperationException("second")));
    // Two failures are known by now, but task 0 is still open. The combined task may not finish
    // while a started task is running.
    EXPECT_FALSE(all.IsCompleted());
    sources[0].SetResult(5);
    ASSERT_TRUE(all.IsFaulted());
    try {
        std::rethrow_exception(all.Exception());
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "second"); // first in source order, not in time
    }
}

TEST(SelectToListAsync, ResultsInSourceOrderWithPositions) {
    std::vector<TaskCompletionSource<std::string>> sources(2);
    // A selector with a second parameter also receives the position. Element 1 is complete from
    // the start and element 0 is not, yet the result keeps the source order.
    auto list = SelectToListAsync(std::vector<std::string>{"a", "b"}, [&](const std::string& s, int i) {
        return i == 0 ? sources[0].GetTask() : Task<std::string>::FromResult(s + std::to_string(i));
    });
    sources[0].SetResult("first");
    ASSERT_TRUE(list.IsCompletedSuccessfully());
    EXPECT_EQ(list.Result(), (std::vector<std::string>{"first", "b1"}));
    EXPECT_TRUE(SelectToListAsync(std::vector<int>{}, [](int x) { return Task<int>::FromResult(x); })
                    .Result()
                    .empty());
}

TEST(SelectToListAsync, CancellationAndAThrowingSelector) {
    TaskCompletionSource<int> pending;
    auto canceled = SelectToListAsync(std::vector<int>{0, 1}, [&](int i) {
        return i == 0 ? Task<int>::FromCanceled() : pending.GetTask();
    });
    // Element 0 is canceled already, but the list still waits for the pending element 1 before it
    // reports the cancellation.
    EXPECT_FALSE(canceled.IsCompleted());
    pending.SetResult(1);
    EXPECT_TRUE(canceled.IsCanceled());

    // The selector throws for element 1, after the task of element 0 was made. The exception lands
    // in the returned task instead of escaping from the call.
    auto thrown = SelectToListAsync(std::vector<int>{0, 1}, [](int i) {
        if (i == 1)
            throw runtime::ArgumentException("bad element");
        return Task<int>::FromResult(i);
    });
    EXPECT_TRUE(thrown.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(thrown.Exception()), runtime::ArgumentException);
}

struct Animal {
    // The virtual destructor makes the class polymorphic, so a Cat can be recognized through a
    // pointer to Animal.
    virtual ~Animal() = default;
};
struct Cat : Animal {};

TEST(DumpTypes, RegisteredShortNamesOfTheRunTimeClasses) {
    runtime::ScopedTypeRegistry registry;
    auto m = registry->Module("Zoo");
    m.Class<Animal>("Zoo.Animals.Animal");
    m.Class<Cat>("Zoo.Animals.Cat").Base<Animal>();
    std::vector<std::shared_ptr<Animal>> zoo{std::make_shared<Cat>(), std::make_shared<Animal>()};
    // Only the part after the last dot of the registered name is printed: "Zoo.Animals.Cat"
    // becomes "Cat".
    EXPECT_EQ(DumpTypes(zoo), "[Cat,Animal]");
    EXPECT_EQ(DumpTypes(std::vector<int>{1, 2}), "[Int32,Int32]");
    EXPECT_EQ(DumpTypes(std::vector<Animal*>{}), "[]");
    // A null element has no object whose class could be looked up, so the call throws instead of
    // printing a placeholder.
    zoo.push_back(nullptr);
    EXPECT_THROW(DumpTypes(zoo), runtime::NullReferenceException);
    // This type was not registered, and there is no fallback to the C++ name.
    struct Stranger {};
    EXPECT_THROW(DumpTypes(std::vector<Stranger>(1)), runtime::TypeLoadException);
}

} // namespace
} // namespace foundation::EnumerableExtensions
