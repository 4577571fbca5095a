// Two task utilities: a cancellable delay on real time and fire-and-forget watching of a task.
#pragma once

#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

namespace runtime {
class FrameScheduler;
}

namespace toolkit::TaskEx {

/// Completes after `sec` seconds of unscaled time on `scheduler`'s ticks, counted in whole
/// milliseconds (truncated: 0.0015 waits 1 ms; below 1 ms nothing is waited for). For `sec` <= 0 the
/// task has finished on return: cancelled when `ct` already is, completed otherwise. A later
/// cancellation of `ct` cancels the wait. The scheduler must outlive the wait.
runtime::Task<> DelaySec(runtime::FrameScheduler& scheduler, double sec, runtime::CancellationToken ct = {});

/// Watches `task` without waiting for it: a cancellation is ignored, any other failure is logged at
/// error level with its message. The watch belongs to the application's scope, not the caller's: the
/// caller's scope ending does not stop it, the application's does.
void Done(runtime::Task<> task);

namespace detail {
runtime::Task<> Watch(runtime::Task<> task);
template <typename T>
runtime::Task<> Settle(runtime::Task<T> task) {
    co_await task;
}
} // namespace detail

template <typename T>
    requires(!std::is_void_v<T>)
void Done(runtime::Task<T> task) {
    runtime::detail::AmbientTokenScope unscoped(nullptr);
    (void)detail::Watch(detail::Settle(std::move(task))); // the application's: it logs what it sees
}

} // namespace toolkit::TaskEx
