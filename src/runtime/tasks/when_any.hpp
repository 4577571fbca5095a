// Waiting for the first of several tasks.
//
// `WhenAny` completes with the index of the first task to finish, in any way (a task that was already
// finished when it was called wins, the lowest index first); it never rethrows the tasks' failures.
// No tasks, or an absent one, fail it with `ArgumentException`.
//
// Cost: one coroutine; one waiter on each task while it waits.
#pragma once

#include "runtime/tasks/task.hpp"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace runtime {

namespace detail {

/// Resumes its coroutine when the first of its tasks finishes, and leaves the others.
class AnyAwaiter {
public:
    explicit AnyAwaiter(std::vector<TaskStateBase*> states)
        : _states(std::move(states)) {}
    AnyAwaiter(AnyAwaiter&&) noexcept = default;
    AnyAwaiter(const AnyAwaiter&) = delete;
    AnyAwaiter& operator=(const AnyAwaiter&) = delete;

    bool await_ready();
    bool await_suspend(std::coroutine_handle<> handle);
    std::size_t await_resume() const noexcept { return _winner; }
    bool TryCancel() noexcept;

private:
    struct Slot {
        AnyAwaiter* owner = nullptr;
        std::size_t index = 0;
        std::uint64_t waiter = 0;
    };
    static void Fire(void* ctx);
    void Detach() noexcept;

    std::vector<TaskStateBase*> _states;
    std::vector<Slot> _slots;
    std::coroutine_handle<> _handle;
    std::size_t _winner = 0;
};

} // namespace detail

/// The tasks are kept alive by the returned task while it waits.
template <typename T>
Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    std::vector<detail::TaskStateBase*> states;
    for (const auto& task : tasks)
        states.push_back(task.State().get());
    co_return co_await detail::AnyAwaiter(std::move(states));
}

template <typename... Ts>
    requires(sizeof...(Ts) > 0)
Task<std::size_t> WhenAny(Task<Ts>... tasks) {
    co_return co_await detail::AnyAwaiter(std::vector<detail::TaskStateBase*>{tasks.State().get()...});
}

} // namespace runtime
