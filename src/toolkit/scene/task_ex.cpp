#include "toolkit/scene/task_ex.hpp"

#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

#include <cmath>

namespace toolkit::TaskEx {

namespace {
runtime::Task<> WaitMilliseconds(runtime::FrameScheduler* scheduler, double milliseconds,
                                 runtime::CancellationToken ct) {
    co_await scheduler->DelayRealtime(milliseconds / 1000.0, std::move(ct));
}
} // namespace

runtime::Task<> DelaySec(runtime::FrameScheduler& scheduler, double sec, runtime::CancellationToken ct) {
    if (sec <= 0) {
        if (ct.IsCancellationRequested())
            return runtime::Task<>::FromCanceled();
        return runtime::Task<>::CompletedTask();
    }
    if (ct.IsCancellationRequested())
        return runtime::Task<>::FromCanceled();
    const double milliseconds = std::trunc(sec * 1000.0);
    return WaitMilliseconds(&scheduler, milliseconds, std::move(ct));
}

namespace detail {
runtime::Task<> Watch(runtime::Task<> task) {
    try {
        co_await task;
    } catch (...) {
        runtime::Log::Failure("");
    }
}
} // namespace detail

void Done(runtime::Task<> task) {
    runtime::detail::AmbientTokenScope unscoped(nullptr);
    (void)detail::Watch(std::move(task)); // the application's: it logs what it sees
}

} // namespace toolkit::TaskEx
