// A flag that asynchronous code waits for and other code sets, usually from a callback:
//
//     foundation::AsyncEvent clicked;
//     button.OnClick([&clicked] { clicked.FireEvent(); });
//     co_await clicked.WaitAsync();
//
// Once fired it stays fired (later waits complete at once) until `Reset`. Waiters resume inside
// `FireEvent`; the event may be destroyed during that (it often lives in the waiter's frame), which is
// safe. Destroying an unfired event ends its pending waits cancelled. Main thread only.
#pragma once

#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"

namespace foundation {

class AsyncEvent {
public:
    AsyncEvent() = default;
    AsyncEvent(const AsyncEvent&) = delete;
    AsyncEvent& operator=(const AsyncEvent&) = delete;

    /// Fires the current source; firing again changes nothing.
    void FireEvent();

    /// Completes when the source current at this call fires; ends cancelled if `Reset` drops it first.
    runtime::Task<> WaitAsync() const;
    /// The same, also ending cancelled when `cancellation` is cancelled first (at once when it already
    /// is, even on a fired event); that leaves the event and other waits alone.
    runtime::Task<> WaitAsync(runtime::CancellationToken cancellation) const;

    /// Cancels the pending waits of an unfired source, then starts over unfired. The new source is in
    /// place before the old waits resume, so they may wait again.
    void Reset();

private:
    runtime::TaskCompletionSource<> _source;
};

} // namespace foundation
