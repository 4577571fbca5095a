// A task that its owner finishes by hand. Copies share one source.
//
// Waiters resume inside the `Set*` call, oldest first; the source (and the waiter's own frame) may be
// destroyed during that resumption, which is safe. `Set*` on a finished source throws
// `InvalidOperationException`; the `TrySet*` forms answer false instead.
//
// When the last copy of an unfinished source is destroyed, nothing can finish it any more: its task
// ends cancelled then, so its waiters unwind instead of hanging (they resume inside that destructor).
#pragma once

#include "runtime/errors.hpp"
#include "runtime/tasks/task.hpp"

#include <exception>
#include <memory>
#include <utility>

namespace runtime {

template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : _producer(std::make_shared<Producer>()) {}
    // Copy only: a moved-from source would have no task.
    TaskCompletionSource(const TaskCompletionSource&) = default;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = default;

    Task<T> GetTask() const { return Task<T>(_producer->state); }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        if (!TrySetResult(std::move(value)))
            ThrowFinished();
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult())
            ThrowFinished();
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error)))
            ThrowFinished();
    }
    void SetCanceled() {
        if (!TrySetCanceled())
            ThrowFinished();
    }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        auto state = _producer->state; // `this` may die while the waiters run
        if (state->IsDone())
            return false;
        state->value.emplace(std::move(value));
        state->Finish(nullptr);
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        auto state = _producer->state;
        if (state->IsDone())
            return false;
        state->Finish(nullptr);
        return true;
    }
    /// A cancellation-kind error ends the task cancelled, any other faulted; a null error is refused
    /// with `ArgumentNullException`.
    bool TrySetException(std::exception_ptr error) {
        if (!error)
            throw ArgumentNullException("exception");
        auto state = _producer->state;
        if (state->IsDone())
            return false;
        state->Finish(std::move(error));
        return true;
    }
    bool TrySetCanceled() {
        auto state = _producer->state;
        if (state->IsDone())
            return false;
        state->FinishCanceled();
        return true;
    }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() {
            auto keep = state;
            keep->FinishCanceled();
        }
    };

    [[noreturn]] static void ThrowFinished() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }

    std::shared_ptr<Producer> _producer;
};

} // namespace runtime
