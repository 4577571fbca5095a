#include "runtime/tasks/task.hpp"

#include "runtime/log.hpp"

#include <algorithm>

namespace runtime::detail {

TaskStateBase::~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed)
        Log::Error("Unobserved task failure: " + MessageOf(error));
}

std::uint64_t TaskStateBase::AddWaiter(WaiterFn fn, void* ctx) {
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
        auto waiter = _waiters.front();
        _waiters.erase(_waiters.begin());
        waiter.fn(waiter.ctx);
    }
}

} // namespace runtime::detail
