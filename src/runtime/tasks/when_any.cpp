/*
 * Waits on several tasks at once by leaving one waiter on each. The first waiter to fire records
 * its index, takes the others off their tasks and resumes the coroutine; cancelling only takes
 * them off.
 */
#include "runtime/tasks/when_any.hpp"

#include "runtime/errors.hpp"
#include "runtime/tasks/when_all.hpp"

namespace runtime::detail {

bool AnyAwaiter::await_ready() {
    if (_states.empty())
        throw ArgumentException("The tasks argument contains no tasks.", "tasks");
    RequireTasks(_states);
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i]->IsDone()) {
            _winner = i;
            return true;
        }
    return false;
}

bool AnyAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    // Sized before registering, since each task keeps a pointer into `_slots`.
    _slots.resize(_states.size());
    for (std::size_t i = 0; i < _states.size(); ++i)
        _slots[i] = Slot{this, i, _states[i]->AddWaiter(&Fire, &_slots[i])};
    return true;
}

void AnyAwaiter::Fire(void* ctx) {
    auto* slot = static_cast<Slot*>(ctx);
    auto* self = slot->owner;
    self->_winner = slot->index;
    slot->waiter = 0; // already taken off its task
    self->Detach();
    // Comes last, because resuming may destroy the awaiter.
    self->_handle.resume();
}

void AnyAwaiter::Detach() noexcept {
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].waiter != 0)
            _states[i]->RemoveWaiter(std::exchange(_slots[i].waiter, 0));
}

bool AnyAwaiter::TryCancel() noexcept {
    Detach();
    return true;
}

} // namespace runtime::detail
