/*
 * Carries a task from its end to whoever learns of it. The first finishing call fixes status and
 * error, then runs the waiters before it returns. Reading a failure marks it observed; a faulted
 * state destroyed unobserved hands its error to the newest live handler, or to the log.
 */
#include "runtime/tasks/task.hpp"

#include "runtime/log.hpp"
#include "runtime/tasks/unobserved_failures.hpp"

#include <algorithm>
#include <vector>

namespace runtime {

namespace {

struct HandlerEntry {
    UnobservedFailureHandler handler;
};

// Oldest first; an entry lives as long as the handle its owner holds. Never destroyed: a task may end
// while the process's statics are being torn down.
std::vector<std::weak_ptr<HandlerEntry>>& Handlers() {
    static auto* handlers = new std::vector<std::weak_ptr<HandlerEntry>>();
    return *handlers;
}

} // namespace

std::shared_ptr<void> SetUnobservedFailureHandler(UnobservedFailureHandler handler) {
    auto entry = std::make_shared<HandlerEntry>(HandlerEntry{std::move(handler)});
    auto& handlers = Handlers();
    std::erase_if(handlers, [](const auto& weak) { return weak.expired(); });
    handlers.push_back(entry);
    // The list holds only a weak reference, so releasing this handle puts the next older live
    // handler back in use.
    return entry;
}

std::exception_ptr InnerOf(const std::exception_ptr& error) noexcept {
    if (!error)
        return nullptr;
    // An exception_ptr can only be inspected by rethrowing it; a type matching both clauses
    // answers through Inner().
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Inner();
    } catch (const std::nested_exception& e) {
        return e.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

namespace detail {

void ReportUnobservedFailure(const std::exception_ptr& error) noexcept {
    std::shared_ptr<HandlerEntry> newest;
    for (auto it = Handlers().rbegin(); it != Handlers().rend() && !newest; ++it)
        newest = it->lock();
    try {
        // An entry with an empty handler still counts as newest, so it sends failures to the log
        // rather than to an older handler.
        if (newest && newest->handler)
            newest->handler(error);
        else
            Log::Error("Unobserved task failure: " + MessageOf(error));
    } catch (...) {
    }
}

} // namespace detail

} // namespace runtime

namespace runtime::detail {

TaskStateBase::~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed)
        ReportUnobservedFailure(error);
}

std::uint64_t TaskStateBase::AddWaiter(WaiterFn fn, void* ctx) {
    // Ids start at 1 and are not reused, so a stale id, or the initial 0, removes nobody else's
    // waiter.
    auto id = _nextWaiter++;
    _waiters.push_back({id, fn, ctx});
    return id;
}

bool TaskStateBase::RemoveWaiter(std::uint64_t id) noexcept {
    auto it = std::find_if(_waiters.begin(), _waiters.end(), [id](const Waiter& w) { return w.id == id; });
    if (it == _waiters.end())
        return false;
    _waiters.erase(it);
    return true;
}

void TaskStateBase::Finish(std::exception_ptr failure) noexcept {
    if (IsDone())
        return;
    if (!failure)
        status = TaskStatus::Completed;
    else
        status = IsCancellation(failure) ? TaskStatus::Canceled : TaskStatus::Faulted;
    // Must be stored before the waiters run, because they rethrow it as they resume.
    error = std::move(failure);
    RunWaiters();
}

void TaskStateBase::FinishCanceled() noexcept {
    if (IsDone())
        return;
    status = TaskStatus::Canceled;
    error = std::make_exception_ptr(OperationCanceledException());
    RunWaiters();
}

void TaskStateBase::RethrowFailure() {
    observed = true;
    if (!error)
        throw OperationCanceledException();
    std::rethrow_exception(error);
}

void TaskStateBase::RunWaiters() noexcept {
    // One at a time from the live list: a waiter removed by an earlier one (a cancelled wait) is not run.
    while (!_waiters.empty()) {
        // Copied and erased before the call, since the waiter may change the list. RemoveWaiter
        // then answers false for it, so a late cancel cannot resume it twice. With A, B, C queued,
        // if A removes B, C runs next.
        auto waiter = _waiters.front();
        _waiters.erase(_waiters.begin());
        waiter.fn(waiter.ctx);
    }
}

} // namespace runtime::detail
