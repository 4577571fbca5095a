/*
 * Holds the parts of the task-to-routine adapter that need no template: the fault check shared by
 * the TaskRoutine forms, and the void conversion.
 */
#include "runtime/tasks/step_routine.hpp"

namespace runtime {

void detail::ThrowIfFaulted(TaskStateBase& state) {
    if (state.status != TaskStatus::Faulted)
        return;
    if (!state.error)
        throw Exception("Task faulted");
    state.RethrowFailure();
}

std::unique_ptr<IStepRoutine> TaskExtensions::AsIEnumerator(Task<> task) {
    return std::make_unique<detail::TaskRoutine<void>>(std::move(task));
}

} // namespace runtime
