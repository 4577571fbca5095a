// `Routine`: a lazy, synchronous generator for work done a little at a time, frame by frame. Nothing
// runs at the call; each `MoveNext` runs the body up to its next `co_yield` (or its end) and makes the
// yielded value `Current`. What a routine yields tells its runner when to advance it again:
//
//   co_yield nullptr;                            // the next frame
//   co_yield WaitForFrameEnd{};                  // the end of this frame
//   co_yield WaitForSeconds{0.5};                // after half a second of scaled time
//   co_yield WaitForSecondsRealtime{0.5};        // after half a second of real time
//   co_yield someWait;                           // shared_ptr to an IPolledWait: once it stops waiting
//   co_yield someOperation;                      // shared_ptr to an AsyncOperation: once it is done
//   co_yield Other(args);                        // another Routine: runs nested, the caller resumes after it
//   co_yield SomeValue{...};                     // a class derived from RoutineYield: for other runners
//
// A `Routine` is a shared handle: copies refer to the same body, and `==` tells whether two handles do.
// The body is destroyed with its last handle, never in the middle of its own step. An exception that
// escapes the body is thrown again from the `MoveNext` that ran it; the routine has ended then.
//
// Write the body as a free or member function taking its parameters by value; a capturing lambda must
// not be the coroutine itself (its captures die with the lambda object).
#pragma once

#include "runtime/errors.hpp"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

/// Wait for the end of the current frame (after every late update).
struct WaitForFrameEnd {};
/// Wait for this many seconds of scaled time (no time passes while the time scale is 0).
struct WaitForSeconds {
    double seconds = 0;
};
/// Wait for this many seconds of real, unscaled time.
struct WaitForSecondsRealtime {
    double seconds = 0;
};

/// A wait that the runner polls once a frame until `KeepWaiting` answers false.
class IPolledWait {
public:
    virtual ~IPolledWait() = default;
    virtual bool KeepWaiting() const = 0;
};

class AsyncOperation;

/// Base of values that mean something to a particular runner only (this engine's runner treats them
/// as "the next frame").
class RoutineYield {
public:
    virtual ~RoutineYield() = default;
};

namespace detail {
struct RoutineFrame;
}

class Routine;

/// What a step yielded.
using RoutineValue = std::variant<std::monostate, WaitForFrameEnd, WaitForSeconds, WaitForSecondsRealtime,
                                  std::shared_ptr<IPolledWait>, std::shared_ptr<AsyncOperation>, Routine,
                                  std::shared_ptr<const RoutineYield>>;

/// True for the engine's own wait instructions (frame end, scaled and real seconds).
bool IsEngineWaitInstruction(const RoutineValue& value);

class Routine {
public:
    struct promise_type;

    /// An empty handle (no body); `MoveNext` on it is `runtime::NullReferenceException`.
    Routine() = default;

    /// Runs the body to its next yield. False once the body has ended (and on every later call).
    /// Calling it from inside the same body is `runtime::InvalidOperationException`.
    bool MoveNext();
    /// The value of the last yield; empty before the first step and after the end.
    const RoutineValue& Current() const;
    bool IsDone() const;

    explicit operator bool() const { return _frame != nullptr; }
    friend bool operator==(const Routine& a, const Routine& b) { return a._frame == b._frame; }
    /// Identifies the body; null for an empty handle.
    const void* Identity() const { return _frame.get(); }

private:
    explicit Routine(std::shared_ptr<detail::RoutineFrame> frame)
        : _frame(std::move(frame)) {}
    std::shared_ptr<detail::RoutineFrame> _frame;
};

struct Routine::promise_type {
    RoutineValue current;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <typename T>
    std::suspend_always yield_value(T&& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, std::nullptr_t>) {
            current = std::monostate{};
        } else if constexpr (std::is_base_of_v<RoutineYield, V>) {
            current = std::shared_ptr<const RoutineYield>(std::make_shared<V>(std::forward<T>(value)));
        } else if constexpr (std::is_convertible_v<V, std::shared_ptr<IPolledWait>>) {
            current = std::shared_ptr<IPolledWait>(std::forward<T>(value));
        } else if constexpr (std::is_convertible_v<V, std::shared_ptr<AsyncOperation>>) {
            current = std::shared_ptr<AsyncOperation>(std::forward<T>(value));
        } else if constexpr (std::is_convertible_v<V, std::shared_ptr<const RoutineYield>>) {
            current = std::shared_ptr<const RoutineYield>(std::forward<T>(value));
        } else {
            current = RoutineValue(std::forward<T>(value));
        }
        return {};
    }
};

namespace detail {
struct RoutineFrame {
    explicit RoutineFrame(std::coroutine_handle<Routine::promise_type> h)
        : handle(h) {}
    RoutineFrame(const RoutineFrame&) = delete;
    RoutineFrame& operator=(const RoutineFrame&) = delete;
    ~RoutineFrame() { handle.destroy(); }
    std::coroutine_handle<Routine::promise_type> handle;
    bool running = false;
};
} // namespace detail

} // namespace engine
