// Cancellation: a source that requests it, tokens that observe it, and registrations that react to it.
//
// A default `CancellationToken` (or `CancellationToken::None()`) can never be cancelled. Tokens of one
// source share its state, so they stay valid after the source is gone (they are then never cancelled).
// `Cancel` runs the registered callbacks at once, oldest first; a callback that throws is logged at
// error level and the others still run. Registering on a token already cancelled runs the callback
// inside `Register`. Main thread only; nothing here locks.
//
// Cost: a token is a shared pointer; a registration appends to a vector (no allocation once warm, for
// a callback that fits a `std::function`'s small buffer); removal is a linear search.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace runtime {

class FrameScheduler;

namespace detail {
struct CancellationState;
} // namespace detail

/// A callback registered on a token. Move-only; removes the callback when destroyed or disposed, so an
/// owner that dies first is never called. Harmless after cancellation or after the source is gone.
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    /// Removes the callback; true when it was still waiting (it will not run).
    bool Unregister();
    void Dispose() {
        if (_id != 0)
            Unregister();
    }

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state))
        , _id(id) {}

    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

class CancellationToken {
public:
    /// The token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    /// False for `None()`: waits on such a token need no registration at all.
    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    bool IsCancellationRequested() const noexcept;
    /// Throws `OperationCanceledException` once cancellation was requested.
    void ThrowIfCancellationRequested() const;

    /// Calls `callback` when cancellation is requested (at once when it already was). A token that can
    /// never be cancelled returns an empty registration and never calls it.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept {
        return a._state == b._state;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    /// A source that is also cancelled when any of `parents` is.
    explicit CancellationTokenSource(const std::vector<CancellationToken>& parents);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& parents) {
        return CancellationTokenSource(parents);
    }
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    /// Drops the links to the parents; does not cancel.
    ~CancellationTokenSource();

    /// Requests cancellation and runs the callbacks; later calls do nothing. The source may be destroyed
    /// by one of the callbacks.
    void Cancel();
    bool IsCancellationRequested() const noexcept;
    CancellationToken Token() const { return CancellationToken(_state); }

    /// Cancels after `seconds` of scaled (or, with `realtime`, unscaled) time on `scheduler`'s ticks.
    /// Nothing happens if the source is gone by then. Costs one queue entry until the time is up.
    void CancelAfter(FrameScheduler& scheduler, double seconds, bool realtime = false);

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::vector<CancellationTokenRegistration> _links;
};

} // namespace runtime
