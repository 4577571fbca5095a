// A first-come-first-served asynchronous lock for sections that span awaits.
//
//     auto hold = co_await lock.LockAsync();   // released when `hold` goes out of scope
//
// The lock passes straight to the oldest waiter on release, which resumes inside that release. A
// waiter whose token (or coroutine) is cancelled leaves the queue and gets `OperationCanceledException`.
// Destroying the lock resumes the waiters still queued with a cancellation; a releaser that outlives
// the lock does nothing. Not re-entrant: a holder that locks again waits for itself.
//
// Cost: taking a free lock is a flag; a wait is one queue entry.
#pragma once

#include "runtime/tasks/cancellation.hpp"

#include <coroutine>
#include <cstdint>
#include <deque>
#include <memory>

namespace runtime {

class AsyncLock {
    struct State;

public:
    /// Holds the lock until destroyed or `Release`d. Move-only.
    class [[nodiscard]] Releaser {
    public:
        Releaser() = default;
        Releaser(Releaser&& other) noexcept = default;
        Releaser& operator=(Releaser&& other) noexcept;
        Releaser(const Releaser&) = delete;
        Releaser& operator=(const Releaser&) = delete;
        ~Releaser() { Release(); }
        void Release();

    private:
        friend class AsyncLock;
        explicit Releaser(std::shared_ptr<State> state)
            : _state(std::move(state)) {}
        std::shared_ptr<State> _state;
    };

    class [[nodiscard]] Awaiter {
    public:
        Awaiter(std::shared_ptr<State> state, CancellationToken token)
            : _state(std::move(state))
            , _token(std::move(token)) {}
        Awaiter(Awaiter&&) noexcept = default;
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() { TryCancel(); }

        bool await_ready() noexcept;
        bool await_suspend(std::coroutine_handle<> handle);
        Releaser await_resume();
        bool TryCancel() noexcept;
        const CancellationToken& ExplicitToken() const noexcept { return _token; }

    private:
        friend class AsyncLock;
        std::shared_ptr<State> _state;
        CancellationToken _token;
        std::coroutine_handle<> _handle;
        bool _queued = false;
        bool _abandoned = false;
    };

    AsyncLock();
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;
    ~AsyncLock();

    Awaiter LockAsync(CancellationToken token = {}) { return Awaiter(_state, std::move(token)); }
    bool IsLocked() const noexcept;
    std::size_t WaitingCount() const noexcept;

private:
    std::shared_ptr<State> _state;
};

} // namespace runtime
