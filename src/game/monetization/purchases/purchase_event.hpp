// A one-shot signal of the purchase feature: fired once with success or with a failure, reset to wait
// again. Waiters resume inside `FireEvent`/`FireException`; a repeated fire is ignored. Unlike the
// foundation's event it can fail, and `Reset` ends the current waiters as cancelled.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <exception>

namespace game::purchases {

class AsyncEvent {
public:
    void FireEvent() { _source.TrySetResult(true); }
    void FireException(std::exception_ptr error) { _source.TrySetException(std::move(error)); }
    /// Ends the current waiters as cancelled and starts an unset signal.
    void Reset() {
        auto old = _source;
        _source = runtime::TaskCompletionSource<bool>();
        old.TrySetCanceled();
    }
    runtime::Task<bool> WaitAsync() const { return _source.GetTask(); }
    /// The same wait, ended as cancelled when `ct` is cancelled first; the signal itself stays as it is.
    runtime::Task<bool> WaitAsync(runtime::CancellationToken ct) const {
        return _source.GetTask().WaitAsync(std::move(ct));
    }

private:
    runtime::TaskCompletionSource<bool> _source;
};

} // namespace game::purchases
