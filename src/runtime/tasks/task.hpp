// `Task<T>`: the coroutine type of every asynchronous flow, and the handle of an operation that a
// completion source finishes by hand. `Task<>` is `Task<void>`.
//
// Contract
// - Eager: calling a coroutine runs it at once up to its first real suspension; when nothing suspends it
//   has finished when the call returns. Dropping the `Task` does not stop it; its frame frees itself
//   when it finishes.
// - Outcomes: completed (with its result), faulted (an exception escaped) or cancelled (an
//   `OperationCanceledException`, or a class derived from it, escaped). `co_await` gives the result or
//   rethrows the failure; awaiting a finished task never suspends. Any number of waiters may await one
//   task; they resume in the order they started waiting, inside the call that finishes it.
// - Results: an awaiter that holds the last reference (`co_await Make()`) takes the result by move;
//   other readers copy it. A move-only result is moved out by its first reader.
// - Cancellation: a coroutine inherits the token of the scoped coroutine (or `TaskScope::Start`) that
//   creates it; one made outside every scope takes the application's (`ApplicationTaskScope`), when one
//   is alive. When that token is cancelled, the coroutine is resumed at its pending `co_await` with an
//   `OperationCanceledException` (so its locals unwind; it never continues after the await normally),
//   and every later `co_await` in it throws at once. This covers awaits of tasks, frame waits, lock
//   waits, when-any and waits with a token; any other awaitable is waited for to the end.
// - Ownership: a `Task` may not be dropped silently (`[[nodiscard]]`); a detached task belongs to a scope
//   (`TaskScope::Start`), and a call that drops one on purpose says why beside its `(void)`.
// - Unobserved failures: when the last reference to a faulted task goes away and nobody awaited it or
//   read `Result()` or `Exception()`, the log gets "Unobserved task failure: <message>" at error level.
//   Cancellations are never reported.
// Cost: a coroutine call allocates its frame and one shared state; awaiting a finished task is a few
// loads and a copy of the result; a suspension appends to the state's waiter vector.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/tasks/cancellation.hpp"

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace runtime {

template <typename T = void>
class Task;

namespace detail {

enum class TaskStatus : std::uint8_t { Running, Completed, Faulted, Canceled };

/// What every task shares, whatever its result type.
class TaskStateBase {
public:
    using WaiterFn = void (*)(void*);

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase(); // reports an unobserved failure

    bool IsDone() const noexcept { return status != TaskStatus::Running; }

    /// `fn(ctx)` runs once when the task finishes, unless removed first. Returns the waiter's id.
    std::uint64_t AddWaiter(WaiterFn fn, void* ctx);
    /// True when the waiter was still queued: the caller now owns its resumption.
    bool RemoveWaiter(std::uint64_t id) noexcept;

    /// Moves to the final state (faulted or cancelled by the kind of `error`; completed when null) and
    /// runs the waiters oldest first. The caller keeps the state alive through the call.
    void Finish(std::exception_ptr error) noexcept;
    void FinishCanceled() noexcept;
    /// Rethrows the failure of a finished, unsuccessful task and marks it observed.
    [[noreturn]] void RethrowFailure();

    TaskStatus status = TaskStatus::Running;
    bool observed = false;
    std::exception_ptr error;

private:
    void RunWaiters() noexcept;

    struct Waiter {
        std::uint64_t id;
        WaiterFn fn;
        void* ctx;
    };
    std::vector<Waiter> _waiters;
    std::uint64_t _nextWaiter = 1;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};
template <>
class TaskState<void> : public TaskStateBase {};

/// The token of the coroutine body now running (or of `TaskScope::Start`); null outside. Main thread.
inline const CancellationToken* ambientToken = nullptr;
/// The application's token, for coroutines made where no token is ambient; null while no application
/// scope lives. Main thread.
inline const CancellationToken* rootToken = nullptr;

/// The token a coroutine made now inherits.
inline CancellationToken InheritedToken() {
    if (ambientToken)
        return *ambientToken;
    return rootToken ? *rootToken : CancellationToken{};
}

/// Installs a token as the ambient one for a block of code; null leaves the block's new tasks to the
/// application's scope (to none while there is no application).
class AmbientTokenScope {
public:
    explicit AmbientTokenScope(const CancellationToken* token) noexcept
        : _saved(std::exchange(ambientToken, token)) {}
    ~AmbientTokenScope() { ambientToken = _saved; }
    AmbientTokenScope(const AmbientTokenScope&) = delete;
    AmbientTokenScope& operator=(const AmbientTokenScope&) = delete;

private:
    const CancellationToken* _saved;
};

template <typename A>
concept CancelableAwaiter = requires(A a) {
    { a.TryCancel() } -> std::same_as<bool>;
};
template <typename A>
concept HasExplicitToken = requires(const A a) {
    { a.ExplicitToken() } -> std::convertible_to<CancellationToken>;
};

class PromiseBase;

/// Wraps every awaiter of a task coroutine: keeps the ambient token right across suspensions and
/// resumes the coroutine with a cancellation when its token (or the awaiter's own) is cancelled.
template <typename Inner>
class GuardedAwaiter {
public:
    GuardedAwaiter(PromiseBase* promise, Inner inner)
        : _promise(promise)
        , _inner(std::move(inner)) {}
    GuardedAwaiter(const GuardedAwaiter&) = delete;
    GuardedAwaiter& operator=(const GuardedAwaiter&) = delete;

    bool await_ready();
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> handle);
    decltype(auto) await_resume();

private:
    bool CancelRequested() const;
    void OnCancel() {
        if (_inner.TryCancel()) {
            _canceled = true;
            _handle.resume();
        }
    }

    PromiseBase* _promise;
    Inner _inner;
    std::coroutine_handle<> _handle;
    CancellationTokenRegistration _ambientRegistration;
    CancellationTokenRegistration _ownRegistration;
    bool _suspended = false;
    bool _canceled = false;
};

/// Waits for a task to finish; gives nothing and rethrows nothing.
class SettleAwaiter {
public:
    explicit SettleAwaiter(TaskStateBase* state)
        : _state(state) {}
    bool await_ready() const {
        if (!_state)
            throw NullReferenceException();
        return _state->IsDone();
    }
    bool await_suspend(std::coroutine_handle<> handle) {
        _waiter = _state->AddWaiter(&Resume, handle.address());
        return true;
    }
    void await_resume() const noexcept {}
    bool TryCancel() noexcept { return _state->RemoveWaiter(_waiter); }

protected:
    static void Resume(void* address) { std::coroutine_handle<>::from_address(address).resume(); }
    TaskStateBase* _state;
    std::uint64_t _waiter = 0;
};

/// `co_await task`: the result, or the task's failure rethrown. With a token, cancelling it ends the
/// wait (not the task) with a cancellation.
template <typename T>
class TaskAwaiter : public SettleAwaiter {
public:
    TaskAwaiter(const std::shared_ptr<TaskState<T>>& owner, bool takeIfLast, CancellationToken token = {})
        : SettleAwaiter(owner.get())
        , _owner(&owner)
        , _take(takeIfLast)
        , _token(std::move(token)) {}

    const CancellationToken& ExplicitToken() const noexcept { return _token; }

    T await_resume() {
        auto* state = static_cast<TaskState<T>*>(_state);
        if (state->status != TaskStatus::Completed)
            state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) {
                if (!(_take && _owner->use_count() == 1))
                    return *state->value;
            }
            return std::move(*state->value);
        }
    }

private:
    const std::shared_ptr<TaskState<T>>* _owner;
    bool _take;
    CancellationToken _token;
};

template <typename T>
struct IsTask : std::false_type {};
template <typename T>
struct IsTask<Task<T>> : std::true_type {};

class PromiseBase {
public:
    PromiseBase()
        : token(InheritedToken()) {}

    void Enter() noexcept { _outer = std::exchange(ambientToken, &token); }
    void Leave() noexcept { ambientToken = _outer; }

    template <typename A>
    auto await_transform(A&& awaitable) {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (IsTask<Plain>::value) {
            constexpr bool take = !std::is_lvalue_reference_v<A>;
            return GuardedAwaiter<TaskAwaiter<typename Plain::ValueType>>(
                this, TaskAwaiter<typename Plain::ValueType>(awaitable.State(), take));
        } else if constexpr (requires { std::forward<A>(awaitable).operator co_await(); }) {
            using Inner = decltype(std::forward<A>(awaitable).operator co_await());
            return GuardedAwaiter<Inner>(this, std::forward<A>(awaitable).operator co_await());
        } else {
            return GuardedAwaiter<Plain>(this, Plain(std::forward<A>(awaitable)));
        }
    }

    CancellationToken token;

private:
    const CancellationToken* _outer = nullptr;
};

template <typename Inner>
bool GuardedAwaiter<Inner>::CancelRequested() const {
    if (_promise->token.IsCancellationRequested())
        return true;
    if constexpr (HasExplicitToken<Inner>)
        return _inner.ExplicitToken().IsCancellationRequested();
    return false;
}

template <typename Inner>
bool GuardedAwaiter<Inner>::await_ready() {
    if (CancelRequested())
        return false;
    return _inner.await_ready();
}

template <typename Inner>
template <typename P>
bool GuardedAwaiter<Inner>::await_suspend(std::coroutine_handle<P> handle) {
    if (CancelRequested()) {
        _canceled = true;
        return false;
    }
    using Result = decltype(_inner.await_suspend(handle));
    if constexpr (std::is_same_v<Result, bool>) {
        if (!_inner.await_suspend(handle))
            return false;
    } else {
        static_assert(std::is_void_v<Result>,
                      "awaiters that transfer to another coroutine are not supported");
        _inner.await_suspend(handle);
    }
    _handle = handle;
    if constexpr (CancelableAwaiter<Inner>) {
        if (_promise->token.CanBeCanceled())
            _ambientRegistration = _promise->token.Register([this] { OnCancel(); });
        if constexpr (HasExplicitToken<Inner>) {
            const auto& own = _inner.ExplicitToken();
            if (own.CanBeCanceled())
                _ownRegistration = own.Register([this] { OnCancel(); });
        }
    }
    _suspended = true;
    _promise->Leave();
    return true;
}

template <typename Inner>
decltype(auto) GuardedAwaiter<Inner>::await_resume() {
    if (_suspended)
        _promise->Enter();
    _ambientRegistration.Dispose();
    _ownRegistration.Dispose();
    if (_canceled)
        throw OperationCanceledException();
    return _inner.await_resume();
}

template <typename T>
class TaskPromiseCommon : public PromiseBase {
public:
    TaskPromiseCommon()
        : state(std::make_shared<TaskState<T>>()) {}

    Task<T> get_return_object() noexcept;

    struct InitialAwaiter {
        PromiseBase* promise;
        bool await_ready() const noexcept { return true; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { promise->Enter(); }
    };
    InitialAwaiter initial_suspend() noexcept { return {this}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) const noexcept {
            auto& promise = handle.promise();
            promise.Leave();
            auto finished = std::move(promise.state);
            auto error = std::move(promise.error);
            handle.destroy(); // the frame goes before any waiter runs
            finished->Finish(std::move(error));
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::shared_ptr<TaskState<T>> state;
    std::exception_ptr error;
};

template <typename T>
class TaskPromise : public TaskPromiseCommon<T> {
public:
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};
template <>
class TaskPromise<void> : public TaskPromiseCommon<void> {
public:
    void return_void() noexcept {}
};

template <typename T>
struct ResultRef {
    using type = const T&;
};
template <>
struct ResultRef<void> {
    using type = void;
};

template <typename T>
Task<T> WaitWithToken(Task<T> task, CancellationToken token);

} // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    /// An absent task: awaiting or querying it throws `NullReferenceException`.
    Task() = default;

    /// Finished in any way (completed, faulted or cancelled).
    bool IsCompleted() const { return Get().IsDone(); }
    bool IsCompletedSuccessfully() const { return Get().status == detail::TaskStatus::Completed; }
    bool IsFaulted() const { return Get().status == detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return Get().status == detail::TaskStatus::Canceled; }

    /// The failure of a faulted task (marking it observed); null otherwise.
    std::exception_ptr Exception() const {
        auto& state = Get();
        if (state.status != detail::TaskStatus::Faulted)
            return nullptr;
        state.observed = true;
        return state.error;
    }

    /// The result of a completed task. Rethrows the failure of a faulted or cancelled one; throws
    /// `InvalidOperationException` while it runs (nothing can block on the main thread).
    typename detail::ResultRef<T>::type Result() const {
        auto& state = Get();
        if (state.status == detail::TaskStatus::Running)
            throw InvalidOperationException("The task has not finished yet.");
        if (state.status != detail::TaskStatus::Completed)
            state.RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return *state.value;
    }

    /// This task, or one that also ends (cancelled) when `token` is cancelled: a token that can never be
    /// cancelled gives this task; one already cancelled gives a cancelled task at once. The wait
    /// releases its registration when it ends; the task itself runs on either way.
    Task WaitAsync(CancellationToken token) const {
        if (!token.CanBeCanceled())
            return *this;
        if (token.IsCancellationRequested())
            return FromCanceled();
        return detail::WaitWithToken<T>(*this, std::move(token));
    }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->value.emplace(std::move(value));
        state->status = detail::TaskStatus::Completed;
        return Task(std::move(state));
    }
    static Task CompletedTask()
        requires std::is_void_v<T>
    {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->status = detail::TaskStatus::Completed;
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->Finish(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->FinishCanceled();
        return Task(std::move(state));
    }

    explicit operator bool() const noexcept { return _state != nullptr; }
    friend bool operator==(const Task& a, const Task& b) noexcept { return a._state == b._state; }

    /// The shared state; for the adapters of this library.
    const std::shared_ptr<detail::TaskState<T>>& State() const noexcept { return _state; }
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept
        : _state(std::move(state)) {}

private:
    detail::TaskState<T>& Get() const {
        if (!_state)
            throw NullReferenceException();
        return *_state;
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {

template <typename T>
Task<T> TaskPromiseCommon<T>::get_return_object() noexcept {
    return Task<T>(state);
}

template <typename T>
Task<T> WaitWithToken(Task<T> task, CancellationToken token) {
    if constexpr (std::is_void_v<T>) {
        co_await TaskAwaiter<T>(task.State(), false, std::move(token));
    } else {
        co_return co_await TaskAwaiter<T>(task.State(), false, std::move(token));
    }
}

} // namespace detail

/// The same as `task.WaitAsync(token)`.
template <typename T>
Task<T> WithCancellation(const Task<T>& task, CancellationToken token) {
    return task.WaitAsync(std::move(token));
}

} // namespace runtime
