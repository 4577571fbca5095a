// Waiting for several tasks together.
//
// `WhenAll` waits until every task has finished, then: the first failure in argument order if one
// faulted (the other failures count as observed), else a cancellation if one was cancelled, else the
// results (a vector, or a tuple with `std::monostate` for each `Task<>`; nothing when all are `Task<>`).
// An absent task fails it with `ArgumentException`.
//
// Cost: one coroutine; one suspension per task still running.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/tasks/task.hpp"

#include <array>
#include <span>
#include <tuple>
#include <variant>
#include <vector>

namespace runtime {

namespace detail {

/// Throws what `WhenAll` reports when some task did not complete: the first fault (marking all the
/// faults observed), else the first cancellation.
void ThrowFirstFailure(std::span<TaskStateBase* const> states);

template <typename T>
std::vector<TaskStateBase*> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<TaskStateBase*> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks)
        states.push_back(task.State().get());
    return states;
}

template <typename T>
using WhenAllItem = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
WhenAllItem<T> WhenAllValue(const Task<T>& task) {
    if constexpr (std::is_void_v<T>)
        return {};
    else
        return *task.State()->value;
}

/// Throws `ArgumentException` for an absent task.
void RequireTasks(std::span<TaskStateBase* const> states);

} // namespace detail

template <typename T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(std::vector<Task<T>> tasks) {
    const auto states = detail::StatesOf(tasks);
    detail::RequireTasks(states);
    for (auto* state : states)
        co_await detail::SettleAwaiter(state);
    detail::ThrowFirstFailure(states);
    if constexpr (!std::is_void_v<T>) {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (const auto& task : tasks)
            results.push_back(*task.State()->value);
        co_return results;
    }
}

template <typename... Ts>
    requires(sizeof...(Ts) > 0)
Task<std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<detail::WhenAllItem<Ts>...>>>
WhenAll(Task<Ts>... tasks) {
    const std::array<detail::TaskStateBase*, sizeof...(Ts)> states{tasks.State().get()...};
    detail::RequireTasks(states);
    for (auto* state : states)
        co_await detail::SettleAwaiter(state);
    detail::ThrowFirstFailure(states);
    if constexpr (!(std::is_void_v<Ts> && ...))
        co_return std::tuple<detail::WhenAllItem<Ts>...>(detail::WhenAllValue(tasks)...);
}

} // namespace runtime
