// A frame-stepped routine: the engine's routine runner calls `MoveNext` once a frame until it answers
// false, and reads `Current` in between.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/tasks/task.hpp"

#include <any>
#include <memory>
#include <type_traits>

namespace runtime {

class IStepRoutine {
public:
    virtual ~IStepRoutine() = default;
    /// Advances one step; false once the routine has ended.
    virtual bool MoveNext() = 0;
    /// The value of the last step (empty before the first).
    virtual const std::any& Current() const = 0;
    /// Starts over; routines that cannot throw `NotSupportedException`.
    virtual void Reset() = 0;
};

namespace TaskExtensions {

/// A routine that ends when `task` has finished. While the task runs each advance answers true with an
/// empty current value. Then: a fault is raised at that advance ("Task faulted" when it has no error);
/// otherwise (completed or cancelled) the advance answers false. An absent task raises
/// `NullReferenceException` at the first advance. `Reset` is refused.
std::unique_ptr<IStepRoutine> AsIEnumerator(Task<> task);

/// As above, but while the task runs the current value is `T{}`; once it has completed the current value
/// becomes its result and the advance answers true once more, then false. A cancelled task raises
/// `OperationCanceledException` at the advance that reads its result.
template <typename T>
    requires(!std::is_void_v<T>)
std::unique_ptr<IStepRoutine> AsIEnumerator(Task<T> task);

} // namespace TaskExtensions

namespace detail {

/// Raises the failure of a faulted task, or "Task faulted" when it has no error.
void ThrowIfFaulted(TaskStateBase& state);

/// Both forms: `T` void ends at the advance that sees the finished task; otherwise that advance yields
/// the result and the next one ends.
template <typename T>
class TaskRoutine final : public IStepRoutine {
public:
    explicit TaskRoutine(Task<T> task)
        : _task(std::move(task)) {}

    bool MoveNext() override {
        if (_ended)
            return false;
        if (!_task)
            throw NullReferenceException();
        if (!_task.IsCompleted()) {
            if constexpr (!std::is_void_v<T> && std::is_default_constructible_v<T>)
                _current = T{};
            return true;
        }
        _ended = true; // an error ends the routine too
        ThrowIfFaulted(*_task.State());
        if constexpr (std::is_void_v<T>) {
            return false;
        } else {
            if (_yielded)
                return false;
            _current = _task.Result(); // a cancelled task raises here
            _ended = false;
            _yielded = true;
            return true;
        }
    }
    const std::any& Current() const override { return _current; }
    void Reset() override { throw NotSupportedException(); }

private:
    Task<T> _task;
    std::any _current;
    bool _yielded = false;
    bool _ended = false;
};

} // namespace detail

template <typename T>
    requires(!std::is_void_v<T>)
std::unique_ptr<IStepRoutine> TaskExtensions::AsIEnumerator(Task<T> task) {
    return std::make_unique<detail::TaskRoutine<T>>(std::move(task));
}

} // namespace runtime
