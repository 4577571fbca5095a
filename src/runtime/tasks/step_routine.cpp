#include "runtime/tasks/step_routine.hpp"

namespace runtime {

void detail::ThrowIfFaulted(TaskStateBase& state) {
    if (state.status != TaskStatus::Faulted)
        return;
    if (!state.error)
        throw Exception("Task faulted");
    state.RethrowFailure();
}

namespace {

class TaskRoutine final : public IStepRoutine {
public:
    explicit TaskRoutine(Task<> task)
        : _task(std::move(task)) {}

    bool MoveNext() override {
        if (_ended)
            return false;
        if (!_task)
            throw NullReferenceException();
        if (!_task.IsCompleted())
            return true;
        _ended = true;
        detail::ThrowIfFaulted(*_task.State());
        return false;
    }
    const std::any& Current() const override { return _current; }
    void Reset() override { throw NotSupportedException(); }

private:
    Task<> _task;
    std::any _current; // always empty
    bool _ended = false;
};

} // namespace

std::unique_ptr<IStepRoutine> TaskExtensions::AsIEnumerator(Task<> task) {
    return std::make_unique<TaskRoutine>(std::move(task));
}

} // namespace runtime
