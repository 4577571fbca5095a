/*
 * Checks and failure reporting that `WhenAll` runs over its tasks' states: `RequireTasks` before
 * the first wait, `ThrowFirstFailure` once each has settled.
 */
#include "runtime/tasks/when_all.hpp"

#include "runtime/errors.hpp"

namespace runtime::detail {

void ThrowFirstFailure(std::span<TaskStateBase* const> states) {
    TaskStateBase* faulted = nullptr;
    TaskStateBase* canceled = nullptr;
    for (auto* state : states) {
        if (state->status == TaskStatus::Faulted) {
            // The walk goes on past the first fault; throwing here would leave later faults
            // unmarked.
            state->observed = true;
            if (!faulted)
                faulted = state;
        } else if (state->status == TaskStatus::Canceled && !canceled) {
            canceled = state;
        }
    }
    if (faulted)
        faulted->RethrowFailure();
    // Reached only when nothing faulted.
    if (canceled)
        canceled->RethrowFailure();
}

void RequireTasks(std::span<TaskStateBase* const> states) {
    for (auto* state : states)
        if (!state)
            throw ArgumentException("The tasks argument included a null value.", "tasks");
}

} // namespace runtime::detail
