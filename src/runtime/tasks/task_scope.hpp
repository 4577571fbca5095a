// The owner of detached (fire-and-forget) tasks: the application, a location, a mission, one showing
// of a screen. Declare a scope after the objects its tasks use, so that it ends first.
//
// `Start(f, args...)` calls the coroutine `f(args...)` with the scope's token as its token; tasks that
// it starts in turn inherit that token. Ending the scope (`Cancel()` or the destructor) resumes each
// of its suspended tasks at its pending await with `OperationCanceledException`, inside that call, so
// their locals unwind before the scope is gone; none of them continues past the await. A task started
// in an ended scope throws at its first await. A child scope ends with its parent.
//
// Cost: starting a task copies a token; ending a scope runs one callback per suspended task.
#pragma once

#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>
#include <utility>

namespace runtime {

class TaskScope {
public:
    TaskScope() = default;
    /// A scope that also ends when `parent` is cancelled (for a child scope: `TaskScope(parent.Token())`).
    explicit TaskScope(const CancellationToken& parent)
        : _source(std::vector<CancellationToken>{parent}) {}
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { Cancel(); }

    template <typename F, typename... Args>
    auto Start(F&& coroutine, Args&&... args) {
        const auto token = _source.Token();
        detail::AmbientTokenScope ambient(&token);
        return std::invoke(std::forward<F>(coroutine), std::forward<Args>(args)...);
    }

    /// Ends the scope; later calls do nothing.
    void Cancel() { _source.Cancel(); }
    bool IsEnded() const noexcept { return _source.IsCancellationRequested(); }
    CancellationToken Token() const { return _source.Token(); }

    /// The token of the task running now (`None()` outside tasks and unscoped ones).
    static CancellationToken CurrentToken() {
        return detail::ambientToken ? *detail::ambientToken : CancellationToken{};
    }

private:
    CancellationTokenSource _source;
};

} // namespace runtime
