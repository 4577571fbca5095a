// The frame loop's resumption point. The owner (the application, or a test) calls `Tick` once a frame;
// nothing here reads a clock, so a stepped test runs a whole game faster than real time.
//
// `NextFrame()`, `Frames(n)`, `Delay(seconds)` (scaled time) and `DelayRealtime(seconds)` give waits that
// start when they are awaited. `Tick` resumes the waits that are due, in the order they started; a wait
// that starts during a tick is first counted by the next one. A wait of no time (0 frames, 0 seconds)
// does not suspend; a delay is due once the deltas add up to it (within a nanosecond, against rounding). A
// cancelled wait (its own token, or the awaiting coroutine's) leaves the queue. When the scheduler is
// destroyed, the waits still queued are resumed with a cancellation.
//
// Cost: a wait is one entry in a vector (no allocation once warm); a tick walks the entries queued
// before it, once.
#pragma once

#include "runtime/tasks/cancellation.hpp"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

namespace runtime {

class FrameScheduler {
public:
    enum class WaitKind : std::uint8_t { Frames, Scaled, Realtime };

    /// One wait; `co_await` it once.
    class [[nodiscard]] Awaiter {
    public:
        Awaiter(FrameScheduler* scheduler, WaitKind kind, double amount, CancellationToken token)
            : _scheduler(scheduler)
            , _kind(kind)
            , _amount(amount)
            , _token(std::move(token)) {}
        Awaiter(Awaiter&& other) noexcept;
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();

        bool await_ready() const noexcept { return _amount <= 0; }
        bool await_suspend(std::coroutine_handle<> handle);
        void await_resume() const;
        bool TryCancel() noexcept;
        const CancellationToken& ExplicitToken() const noexcept { return _token; }

    private:
        friend class FrameScheduler;
        FrameScheduler* _scheduler;
        WaitKind _kind;
        double _amount;
        CancellationToken _token;
        std::coroutine_handle<> _handle;
        std::uint64_t _entry = 0;
        bool _abandoned = false;
    };

    FrameScheduler() = default;
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;
    ~FrameScheduler();

    Awaiter NextFrame(CancellationToken token = {}) { return Frames(1, std::move(token)); }
    Awaiter Frames(int count, CancellationToken token = {}) {
        return Awaiter(this, WaitKind::Frames, count, std::move(token));
    }
    /// Scaled time: a tick with a scaled delta of 0 (time scale 0) does not advance it.
    Awaiter Delay(double seconds, CancellationToken token = {}) {
        return Awaiter(this, WaitKind::Scaled, seconds, std::move(token));
    }
    Awaiter DelayRealtime(double seconds, CancellationToken token = {}) {
        return Awaiter(this, WaitKind::Realtime, seconds, std::move(token));
    }

    /// Advances one frame by `scaledDelta` (the real delta times the time scale) and `realDelta`
    /// seconds, and resumes what is due. Not re-entrant: a tick inside a tick throws
    /// `InvalidOperationException`. What escapes a resumed callback is logged.
    void Tick(double scaledDelta, double realDelta);

    /// Waits in the queue.
    std::size_t PendingCount() const;
    /// Waits of one kind in the queue.
    std::size_t PendingCount(WaitKind kind) const;

private:
    friend class CancellationTokenSource;

    struct Entry {
        std::uint64_t id;
        WaitKind kind;
        double amount;
        double elapsed;
        Awaiter* awaiter;
        std::function<void()> callback;
        bool dead = false;
    };

    /// Runs `callback` once the time has passed; for `CancellationTokenSource::CancelAfter`.
    void After(double seconds, bool realtime, std::function<void()> callback);
    std::uint64_t Add(WaitKind kind, double amount, Awaiter* awaiter, std::function<void()> callback);
    bool Remove(std::uint64_t id) noexcept;
    Entry* Find(std::uint64_t id) noexcept;

    std::vector<Entry> _entries; // in the order the waits started
    std::uint64_t _nextId = 1;
    bool _ticking = false;
};

} // namespace runtime
