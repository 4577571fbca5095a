/*
 * Keeps the cancelled flag and the callback list in one state object that sources and tokens own
 * jointly. Registrations, linked sources and timers hold it weakly, so they neither extend its
 * life nor fail when it is gone. Register appends to the list, Unregister removes by id, and
 * Cancel sets the flag and drains the list.
 */
#include "runtime/tasks/cancellation.hpp"

#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace runtime {

namespace detail {

struct CancellationState {
    bool canceled = false;
    // Starts at 1 because an id of 0 marks an empty registration.
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;

    // The caller holds a reference, so a callback may drop every other one.
    void Cancel() {
        if (canceled)
            return;
        // Set before the callbacks run: a nested Cancel returns at once, and a callback registered
        // meanwhile runs inside Register instead of joining the list being drained.
        canceled = true;
        // One at a time from the live list: a callback may remove later ones, which then never run.
        while (!callbacks.empty()) {
            // Moved out and erased before the call, so the callback may change the list or
            // unregister itself, which then returns false.
            auto callback = std::move(callbacks.front().second);
            callbacks.erase(callbacks.begin());
            try {
                callback();
            } catch (...) {
                Log::Failure("Cancellation callback failed: ");
            }
        }
    }

    bool Remove(std::uint64_t id) {
        auto it =
            std::find_if(callbacks.begin(), callbacks.end(), [id](const auto& c) { return c.first == id; });
        if (it == callbacks.end())
            return false;
        callbacks.erase(it);
        return true;
    }
};

} // namespace detail

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state))
    , _id(std::exchange(other._id, 0)) {}

// Removes the callback held so far before taking over the other one; the source object is left
// with id 0 and its destructor does nothing.
CancellationTokenRegistration&
CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

bool CancellationTokenRegistration::Unregister() {
    bool removed = false;
    if (auto state = _state.lock())
        removed = state->Remove(_id);
    _state.reset();
    _id = 0;
    return removed;
}

bool CancellationToken::IsCancellationRequested() const noexcept {
    return _state && _state->canceled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback)
        return {};
    if (_state->canceled) {
        // An exception from the callback reaches the caller here, whereas Cancel catches and logs
        // it.
        callback();
        return {};
    }
    auto id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationTokenRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource()
    : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(const std::vector<CancellationToken>& parents)
    : CancellationTokenSource() {
    // The parents' callbacks hold this weakly, so a long-lived parent does not keep a finished
    // child's state alive.
    std::weak_ptr<detail::CancellationState> weak = _state;
    for (const auto& parent : parents) {
        // One cancelled parent settles the outcome, so the remaining parents are not linked.
        if (parent.IsCancellationRequested()) {
            _state->Cancel();
            break;
        }
        _links.push_back(parent.Register([weak] {
            if (auto state = weak.lock())
                state->Cancel();
        }));
    }
}

CancellationTokenSource::~CancellationTokenSource() = default;

void CancellationTokenSource::Cancel() {
    if (auto state = _state) // a callback may destroy this source
        state->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return _state && _state->canceled;
}

void CancellationTokenSource::CancelAfter(FrameScheduler& scheduler, double seconds, bool realtime) {
    std::weak_ptr<detail::CancellationState> weak = _state;
    // With `seconds` of zero or less the scheduler calls this at once, so the source is cancelled
    // before CancelAfter returns.
    scheduler.After(seconds, realtime, [weak] {
        if (auto state = weak.lock())
            state->Cancel();
    });
}

} // namespace runtime
