// The owner of detached (fire-and-forget) tasks: the application, a location, a mission, one showing
// of a screen. Declare a scope after the objects its tasks use, so that it ends first.
//
// `Start(f, args...)` calls the coroutine `f(args...)` with the scope's token as its token; tasks that
// it starts in turn inherit that token. Ending the scope (`Cancel()` or the destructor) resumes each
// of its suspended tasks at its pending await with `OperationCanceledException`, inside that call, so
// their locals unwind before the scope is gone; none of them continues past the await. A task started
// in an ended scope throws at its first await. A child scope ends with its parent.
//
// `ApplicationTaskScope` is the outermost owner: while it lives, a task made where no scope's token is in
// force (an input handler, a frame hook, the start-up, or code that leaves its caller's scope on purpose)
// belongs to it, and every scope made without a parent is its child, so ending the application cancels
// every task of the game, scoped or not, before the objects they use die.
//
// Cost: starting a task copies a token; ending a scope runs one callback per suspended task.
#pragma once

#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>
#include <utility>
#include <vector>

namespace runtime {

class TaskScope {
public:
    /// A scope within the application's while one lives (it ends with it, at the latest), else on its own.
    TaskScope()
        : _source(detail::rootToken ? std::vector<CancellationToken>{*detail::rootToken}
                                    : std::vector<CancellationToken>{}) {}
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

    /// The token a task made now would take: the running task's or scope's, else the application's;
    /// `None()` when there is neither.
    static CancellationToken CurrentToken() { return detail::InheritedToken(); }

private:
    CancellationTokenSource _source;
};

/// The application's scope. Make it before anything that starts tasks, end it (or `Cancel()` it) before
/// the services its tasks use go. One lives at a time; a second one made while the first lives is in
/// force until it ends, and they end in the reverse order.
class ApplicationTaskScope final : public TaskScope {
public:
    ApplicationTaskScope()
        : _token(Token())
        , _outer(std::exchange(detail::rootToken, &_token)) {}
    /// Cancels first: what the cancelled tasks start while they unwind still finds this scope, ended.
    ~ApplicationTaskScope() {
        Cancel();
        detail::rootToken = _outer;
    }

private:
    CancellationToken _token;
    const CancellationToken* _outer;
};

} // namespace runtime
