// Asynchronous projections: the selector (taking the element, or the element and its 0-based
// position) returns a `runtime::Task<R>` for every element in order; all of them are started before
// any is awaited, then they are awaited together. The result holds each task's result in source
// order. A failing task fails the result only once every task has finished, with the first failure
// in source order (else a cancellation, if one was cancelled); a selector that throws fails the result
// at once, leaving the tasks already started running.
//
// Cost: one coroutine and one vector of tasks beside the result.
#pragma once

#include "foundation/collections/enumerable_extensions.hpp"
#include "runtime/tasks/when_all.hpp"

#include <exception>
#include <vector>

namespace foundation::EnumerableExtensions {

namespace detail {

template <typename T>
struct TaskResult;
template <typename R>
struct TaskResult<runtime::Task<R>> {
    using type = R;
};

template <typename R>
runtime::Task<std::vector<R>> AwaitInOrder(std::vector<runtime::Task<R>> tasks) {
    co_return co_await runtime::WhenAll(std::move(tasks));
}

} // namespace detail

template <std::ranges::range Seq, typename Selector>
auto SelectToListAsync(const Seq& sequence, Selector selector) {
    using TaskType = detail::IndexedResult<Selector, const detail::Elem<Seq>&>;
    using R = typename detail::TaskResult<TaskType>::type;
    std::vector<runtime::Task<R>> tasks;
    try {
        tasks = SelectToList(sequence, std::move(selector));
    } catch (...) {
        return runtime::Task<std::vector<R>>::FromException(std::current_exception());
    }
    return detail::AwaitInOrder<R>(std::move(tasks));
}

/// The same; arrays are vectors here.
template <std::ranges::range Seq, typename Selector>
auto SelectToArrayAsync(const Seq& sequence, Selector selector) {
    return SelectToListAsync(sequence, std::move(selector));
}

} // namespace foundation::EnumerableExtensions
