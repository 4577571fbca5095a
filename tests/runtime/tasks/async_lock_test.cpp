/*
 * Follows several coroutines through one AsyncLock and compares the order in which they enter,
 * leave or give up. Completing a TaskCompletionSource resumes its waiter within the same call, so
 * the tests need no event loop and can check the log straight away. The lock and the log are
 * passed to Section by pointer.
 */
#include "runtime/errors.hpp"
#include "runtime/tasks/async_lock.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runtime {
namespace {

using Log = std::vector<std::string>;

// Holds the lock until `release` completes.
Task<> Section(AsyncLock* lock, Task<> release, CancellationToken token, Log* log, std::string name) {
    // The token covers only the wait for the lock; the wait for `release` ignores it. `hold` gives
    // the lock back when this block is left, which is after "out" has been logged.
    try {
        auto hold = co_await lock->LockAsync(token);
        log->push_back(name + " in");
        co_await release;
        log->push_back(name + " out");
    } catch (const OperationCanceledException&) {
        log->push_back(name + " canceled");
    }
}

TEST(AsyncLock, FirstComeFirstServedAndCancelledWaitersLeaveTheQueue) {
    AsyncLock lock;
    Log log;
    TaskCompletionSource<> r1, r2, r3, r4;
    CancellationTokenSource third;
    auto a = Section(&lock, r1.GetTask(), {}, &log, "a");
    auto b = Section(&lock, r2.GetTask(), {}, &log, "b");
    auto c = Section(&lock, r3.GetTask(), third.Token(), &log, "c");
    auto d = Section(&lock, r4.GetTask(), {}, &log, "d");
    // "a" got the free lock at once, so only b, c and d are queued.
    EXPECT_EQ(lock.WaitingCount(), 3u);

    third.Cancel();
    EXPECT_EQ(lock.WaitingCount(), 2u);
    r4.SetResult(); // d still waits for the lock, so this changes nothing yet
    // Finishes "a" and passes the lock to "b", which stops at r2.
    r1.SetResult();
    // Finishes "b" and lets "d" in; r4 is already complete, so "d" runs to its end in this same
    // call.
    r2.SetResult();
    EXPECT_EQ(log, (Log{"a in", "c canceled", "a out", "b in", "b out", "d in", "d out"}));
    EXPECT_FALSE(lock.IsLocked());

    CancellationTokenSource canceled;
    canceled.Cancel();
    // A cancelled token is refused even though the lock is free, and the lock stays unlocked.
    auto refused = Section(&lock, Task<>::CompletedTask(), canceled.Token(), &log, "e");
    EXPECT_EQ(log.back(), "e canceled");
    EXPECT_FALSE(lock.IsLocked());
}

TEST(AsyncLock, DestroyingTheLockCancelsItsWaitersAndLateReleaseIsHarmless) {
    Log log;
    TaskCompletionSource<> release;
    // Declared outside the block so that both tasks can still be used once the lock is destroyed.
    Task<> holder;
    Task<> waiter;
    {
        AsyncLock lock;
        holder = Section(&lock, release.GetTask(), {}, &log, "holder");
        waiter = Section(&lock, Task<>::CompletedTask(), {}, &log, "waiter");
    }
    EXPECT_EQ(log, (Log{"holder in", "waiter canceled"}));
    release.SetResult(); // the holder's releaser outlives the lock
    EXPECT_TRUE(holder.IsCompletedSuccessfully());
}

} // namespace
} // namespace runtime
