/*
 * Hands a lock from holder to holder by resuming coroutines directly. An awaiter either takes the
 * free lock without suspending or queues its own address; a release pops the oldest one and
 * resumes it. While anyone is queued `locked` stays true, so a newcomer cannot overtake. Nothing
 * here is atomic.
 */
#include "runtime/tasks/async_lock.hpp"

#include "runtime/errors.hpp"

#include <algorithm>
#include <utility>

namespace runtime {

struct AsyncLock::State {
    bool locked = false;
    std::deque<Awaiter*> queue;

    void Release() {
        if (queue.empty()) {
            locked = false;
            return;
        }
        auto* next = queue.front(); // the lock passes to it without being freed
        queue.pop_front();
        // Cleared before resuming, since the coroutine may destroy the awaiter, whose destructor
        // would otherwise search the queue for it.
        next->_queued = false;
        next->_handle.resume();
    }
};

AsyncLock::AsyncLock()
    : _state(std::make_shared<State>()) {}

AsyncLock::~AsyncLock() {
    // Keeps the state alive should a resumed waiter drop other references to it.
    auto state = _state;
    while (!state->queue.empty()) {
        auto* waiter = state->queue.front();
        state->queue.pop_front();
        waiter->_queued = false;
        waiter->_abandoned = true;
        waiter->_handle.resume();
    }
}

bool AsyncLock::IsLocked() const noexcept {
    return _state->locked;
}

std::size_t AsyncLock::WaitingCount() const noexcept {
    return _state->queue.size();
}

AsyncLock::Releaser& AsyncLock::Releaser::operator=(Releaser&& other) noexcept {
    if (this != &other) {
        Release();
        _state = std::move(other._state);
    }
    return *this;
}

void AsyncLock::Releaser::Release() {
    if (auto state = std::exchange(_state, nullptr)) // `state` lives through the next holder's resumption
        state->Release();
}

bool AsyncLock::Awaiter::await_ready() noexcept {
    if (_state->locked)
        return false;
    _state->locked = true;
    return true;
}

bool AsyncLock::Awaiter::await_suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    // The queue holds a raw pointer, so the awaiter must stay in place until it is popped or
    // cancelled.
    _state->queue.push_back(this);
    _queued = true;
    return true;
}

AsyncLock::Releaser AsyncLock::Awaiter::await_resume() {
    if (_abandoned)
        throw OperationCanceledException();
    return Releaser(_state);
}

// Only leaves the queue and does not resume the coroutine; false once the lock was handed over.
bool AsyncLock::Awaiter::TryCancel() noexcept {
    if (!_queued)
        return false;
    auto& queue = _state->queue;
    queue.erase(std::find(queue.begin(), queue.end(), this));
    _queued = false;
    return true;
}

} // namespace runtime
