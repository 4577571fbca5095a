// Ending a scope while its tasks are suspended: every task unwinds inside the call, nothing runs past its
// await, and (under the address sanitizer) nothing leaks or touches freed memory.
#include "runtime/errors.hpp"
#include "runtime/tasks/async_lock.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "runtime/tasks/when_all.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace runtime {
namespace {

using Log = std::vector<std::string>;

/// Something a task uses that dies with its owner; logs its own end.
struct Probe {
    Probe(Log* log, std::string name)
        : log(log)
        , name(std::move(name)) {}
    ~Probe() { log->push_back(name + " unwound"); }
    Log* log;
    std::string name;
};

Task<int> OnSource(Task<int> source, Log* log) {
    Probe probe(log, "source");
    auto heap = std::make_unique<std::string>("held across the await");
    int value = co_await source;
    log->push_back("source continued");
    co_return value;
}

Task<> OnFrames(FrameScheduler* frames, Log* log) {
    Probe probe(log, "frames");
    co_await frames->Delay(10);
    log->push_back("frames continued");
}

Task<> OnLock(AsyncLock* lock, Log* log) {
    Probe probe(log, "lock");
    auto hold = co_await lock->LockAsync();
    log->push_back("lock continued");
}

Task<> OnWhenAll(Task<int> a, Task<> b, Log* log) {
    Probe probe(log, "when-all");
    co_await WhenAll(std::move(a), std::move(b));
    log->push_back("when-all continued");
}

// A parent whose child task (started inside it) inherits the scope.
Task<> Nested(FrameScheduler* frames, Task<int> source, Log* log) {
    Probe probe(log, "parent");
    auto child = OnSource(std::move(source), log);
    co_await frames->NextFrame();
    log->push_back("parent continued");
    co_await child;
}

// Catches the cancellation and tries to go on: the next await throws at once.
Task<> Stubborn(FrameScheduler* frames, Log* log) {
    try {
        co_await frames->NextFrame();
    } catch (const OperationCanceledException&) {
        log->push_back("stubborn caught");
    }
    co_await frames->NextFrame();
    log->push_back("stubborn continued");
}

TEST(TaskScope, EndingItUnwindsEverySuspendedTaskBeforeItsObjectsDie) {
    Log log;
    auto frames = std::make_unique<FrameScheduler>();
    auto lock = std::make_unique<AsyncLock>();
    auto source = std::make_unique<TaskCompletionSource<int>>();
    auto otherSource = std::make_unique<TaskCompletionSource<int>>();
    auto held = std::make_unique<AsyncLock::Releaser>();
    std::vector<Task<>> tasks;
    Task<int> onSource;
    {
        TaskScope scope;
        auto take = lock->LockAsync();
        ASSERT_TRUE(take.await_ready());
        *held = take.await_resume();
        onSource = scope.Start(OnSource, source->GetTask(), &log);
        tasks.push_back(scope.Start(OnFrames, frames.get(), &log));
        tasks.push_back(scope.Start(OnLock, lock.get(), &log));
        tasks.push_back(
            scope.Start(OnWhenAll, otherSource->GetTask(), scope.Start(OnFrames, frames.get(), &log), &log));
        tasks.push_back(scope.Start(Nested, frames.get(), source->GetTask(), &log));
        tasks.push_back(scope.Start(Stubborn, frames.get(), &log));
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(lock->WaitingCount(), 1u);
    }
    EXPECT_EQ(log.size(), 8u);
    for (const auto& line : log)
        EXPECT_EQ(line.find("continued"), std::string::npos) << line;
    EXPECT_TRUE(onSource.IsCanceled());
    for (const auto& task : tasks)
        EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(frames->PendingCount(), 0u);
    EXPECT_EQ(lock->WaitingCount(), 0u);

    // The objects the tasks used can die in any order now; finishing the sources reaches nobody.
    held.reset();
    lock.reset();
    frames.reset();
    source->SetResult(1);
    otherSource->SetResult(2);
}

TEST(TaskScope, TasksStartedInAnEndedScopeStopAtTheirFirstAwait) {
    Log log;
    FrameScheduler frames;
    TaskScope scope;
    scope.Cancel();
    auto task = scope.Start(OnFrames, &frames, &log);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(log, (Log{"frames unwound"}));
    EXPECT_EQ(frames.PendingCount(), 0u);
}

TEST(TaskScope, ChildScopeEndsWithItsParentAndTasksOutsideScopesGoOn) {
    Log log;
    FrameScheduler frames;
    auto parent = std::make_unique<TaskScope>();
    TaskScope child(parent->Token());
    auto inChild = child.Start(OnFrames, &frames, &log);
    auto unscoped = OnFrames(&frames, &log);
    parent.reset();
    EXPECT_TRUE(inChild.IsCanceled());
    EXPECT_FALSE(unscoped.IsCompleted());
    frames.Tick(10, 10);
    EXPECT_TRUE(unscoped.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"frames unwound", "frames continued", "frames unwound"}));
}

// A screen's flow that closes the screen, and so ends the scope it runs in.
Task<> ClosesItsOwnScope(std::unique_ptr<TaskScope>* scope, FrameScheduler* frames, Log* log) {
    Probe probe(log, "closer");
    co_await frames->NextFrame();
    scope->reset();
    log->push_back("closer runs on to its next await");
    co_await frames->NextFrame();
    log->push_back("closer continued");
}

TEST(TaskScope, ScopeEndedFromInsideItsOwnTask) {
    Log log;
    FrameScheduler frames;
    auto scope = std::make_unique<TaskScope>();
    auto sibling = scope->Start(OnFrames, &frames, &log);
    auto closer = scope->Start(ClosesItsOwnScope, &scope, &frames, &log);
    frames.Tick(0, 0);
    EXPECT_EQ(log, (Log{"frames unwound", "closer runs on to its next await", "closer unwound"}));
    EXPECT_TRUE(sibling.IsCanceled());
    EXPECT_TRUE(closer.IsCanceled());
    EXPECT_EQ(frames.PendingCount(), 0u);
}

// What a game starts outside every scope (from a tap, a hook, a detached call) and every scope made
// without a parent belong to the application: ending it ends them all, while their objects still live.
TEST(TaskScope, TheApplicationsScopeOwnsUnscopedTasksAndScopesWithoutAParent) {
    Log log;
    FrameScheduler frames; // outlives the game, as the engine's does
    Task<> fromATap, detached, inAScope;
    CancellationToken outside = TaskScope::CurrentToken();
    {
        ApplicationTaskScope application;
        fromATap = OnFrames(&frames, &log);
        {
            detail::AmbientTokenScope unscoped(nullptr);
            detached = OnFrames(&frames, &log);
        }
        TaskScope location;
        inAScope = location.Start(OnFrames, &frames, &log);
        EXPECT_TRUE(TaskScope::CurrentToken() == application.Token());
        application.Cancel();
        EXPECT_EQ(log, (Log{"frames unwound", "frames unwound", "frames unwound"}));
        EXPECT_TRUE(location.IsEnded());
        // A task the unwinding starts stops at its first await.
        auto late = OnFrames(&frames, &log);
        EXPECT_TRUE(late.IsCanceled());
    }
    EXPECT_TRUE(fromATap.IsCanceled());
    EXPECT_TRUE(detached.IsCanceled());
    EXPECT_TRUE(inAScope.IsCanceled());
    EXPECT_EQ(frames.PendingCount(), 0u);
    frames.Tick(10, 10);
    for (const auto& line : log)
        EXPECT_EQ(line.find("continued"), std::string::npos) << line;
    // Once it has ended, tasks outside scopes are on their own again.
    EXPECT_FALSE(outside.CanBeCanceled());
    EXPECT_FALSE(TaskScope::CurrentToken().CanBeCanceled());
}

Task<int> ReadsCurrentToken(CancellationToken* seen) {
    *seen = TaskScope::CurrentToken();
    co_return 0;
}

TEST(TaskScope, ScopedTaskSeesItsToken) {
    TaskScope scope;
    CancellationToken seen;
    (void)scope.Start(ReadsCurrentToken, &seen);
    EXPECT_TRUE(seen == scope.Token());
    EXPECT_FALSE(TaskScope::CurrentToken().CanBeCanceled());
}

} // namespace
} // namespace runtime
