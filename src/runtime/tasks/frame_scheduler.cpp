/*
 * Keeps timed and frame-counted waits in one vector and finishes them from Tick. Each entry
 * belongs to a suspended awaiter or to a plain callback, and awaiter and entry find each other by
 * id and pointer. Ids only grow and entries are appended, so the vector stays sorted by id, which
 * the binary search and the tick's stopping point need. While a tick runs, entries are marked dead
 * instead of erased, so indexes stay valid.
 */
#include "runtime/tasks/frame_scheduler.hpp"

#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace runtime {

namespace {
// Absorbs rounding in summed deltas: ten ticks of 0.1 add up to 0.9999999999999999, which still
// has to complete a wait of 1.
constexpr double dueTolerance = 1e-9;
}

FrameScheduler::Awaiter::Awaiter(Awaiter&& other) noexcept
    : _scheduler(other._scheduler)
    , _kind(other._kind)
    , _amount(other._amount)
    , _token(std::move(other._token))
    , _handle(other._handle)
    , _entry(std::exchange(other._entry, 0))
    , _abandoned(other._abandoned) {
    // The entry points at the awaiter by address, so a move while queued must redirect it.
    if (_entry != 0)
        if (auto* entry = _scheduler->Find(_entry))
            entry->awaiter = this;
}

FrameScheduler::Awaiter::~Awaiter() {
    if (_entry != 0)
        _scheduler->Remove(_entry);
}

bool FrameScheduler::Awaiter::await_suspend(std::coroutine_handle<> handle) {
    _handle = handle;
    _entry = _scheduler->Add(_kind, _amount, this, nullptr);
    return true;
}

void FrameScheduler::Awaiter::await_resume() const {
    if (_abandoned)
        throw OperationCanceledException();
}

bool FrameScheduler::Awaiter::TryCancel() noexcept {
    if (_entry == 0)
        return false;
    // A dead or erased entry gives false, so the caller learns whether it really stopped the wait.
    bool removed = _scheduler->Remove(_entry);
    _entry = 0;
    return removed;
}

FrameScheduler::~FrameScheduler() {
    _ticking = true; // removals during this loop only mark entries
    // Goes by index and rereads the size because a resumed coroutine may add waits, which are then
    // abandoned too. Entries with only a callback are dropped uncalled.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].dead || !_entries[i].awaiter)
            continue;
        _entries[i].dead = true;
        auto* awaiter = _entries[i].awaiter;
        // Cleared first so that the awaiter's destructor, which may run during the resume, does
        // not come back to Remove.
        awaiter->_entry = 0;
        awaiter->_abandoned = true;
        awaiter->_handle.resume();
    }
}

std::uint64_t FrameScheduler::Add(WaitKind kind, double amount, Awaiter* awaiter,
                                  std::function<void()> callback) {
    auto id = _nextId++;
    _entries.push_back(Entry{id, kind, amount, 0.0, awaiter, std::move(callback)});
    return id;
}

FrameScheduler::Entry* FrameScheduler::Find(std::uint64_t id) noexcept {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                               [](const Entry& e, std::uint64_t value) { return e.id < value; });
    if (it == _entries.end() || it->id != id || it->dead)
        return nullptr;
    return &*it;
}

bool FrameScheduler::Remove(std::uint64_t id) noexcept {
    auto* entry = Find(id);
    if (!entry)
        return false;
    if (_ticking)
        entry->dead = true; // the running tick compacts
    else
        _entries.erase(_entries.begin() + (entry - _entries.data()));
    return true;
}

void FrameScheduler::After(double seconds, bool realtime, std::function<void()> callback) {
    // Runs inside this call, without an entry, so an exception from the callback goes to the
    // caller.
    if (seconds <= 0) {
        callback();
        return;
    }
    Add(realtime ? WaitKind::Realtime : WaitKind::Scaled, seconds, nullptr, std::move(callback));
}

std::size_t FrameScheduler::PendingCount() const {
    // Dead entries stay in the vector until the tick ends, so its size would count too many.
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.dead; }));
}

std::size_t FrameScheduler::PendingCount(WaitKind kind) const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [&](const Entry& e) { return !e.dead && e.kind == kind; }));
}

void FrameScheduler::Tick(double scaledDelta, double realDelta) {
    if (_ticking)
        throw InvalidOperationException("FrameScheduler.Tick called during a tick.");
    _ticking = true;
    const auto boundary = _nextId; // waits that start during this tick wait for the next
    // Sorted ids let the loop stop at the first entry added during this tick.
    for (std::size_t i = 0; i < _entries.size() && _entries[i].id < boundary; ++i) {
        auto& entry = _entries[i];
        if (entry.dead)
            continue;
        switch (entry.kind) {
        case WaitKind::Frames:
            entry.elapsed += 1;
            break;
        case WaitKind::Scaled:
            entry.elapsed += scaledDelta;
            break;
        case WaitKind::Realtime:
            entry.elapsed += realDelta;
            break;
        }
        if (entry.elapsed + dueTolerance < entry.amount)
            continue;
        // Marked before resuming, so Find and PendingCount already treat the wait as finished
        // while its code runs.
        entry.dead = true;
        // The vector may grow while this runs: take what is needed first.
        auto* awaiter = entry.awaiter;
        auto callback = std::move(entry.callback);
        try {
            if (awaiter) {
                awaiter->_entry = 0;
                awaiter->_handle.resume();
            } else {
                callback();
            }
        } catch (...) {
            Log::Failure("Frame wait failed: ");
        }
    }
    // Compacts once after the loop; erasing earlier would shift the entries still to be visited.
    std::erase_if(_entries, [](const Entry& e) { return e.dead; });
    _ticking = false;
}

} // namespace runtime
