/*
 * Wraps a completion source that waits draw their tasks from; firing completes it, and resetting
 * swaps in a fresh one.
 */
#include "foundation/async/async_event.hpp"

#include <utility>

namespace foundation {

void AsyncEvent::FireEvent() {
    auto source = _source; // `this` may be destroyed while the waiters run
    source.TrySetResult();
}

runtime::Task<> AsyncEvent::WaitAsync() const {
    return _source.GetTask();
}

runtime::Task<> AsyncEvent::WaitAsync(runtime::CancellationToken cancellation) const {
    // Cancellation ends only this derived wait; the shared source stays pending.
    return _source.GetTask().WaitAsync(std::move(cancellation));
}

void AsyncEvent::Reset() {
    auto old = std::exchange(_source, runtime::TaskCompletionSource<>());
    // Has no effect on a source that already fired.
    old.TrySetCanceled();
}

} // namespace foundation
