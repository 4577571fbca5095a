/*
 * Drives a coroutine body one step at a time through a shared frame, which owns the coroutine
 * handle. A step clears the last value, resumes the body and then either rethrows what escaped,
 * reports the end or leaves the yielded value in the promise for `Current`.
 */
#include "engine/routines/routine.hpp"

#include "engine/routines/async_operation.hpp"

namespace engine {

namespace {
const RoutineValue kNothing{};
}

bool IsEngineWaitInstruction(const RoutineValue& value) {
    return std::holds_alternative<WaitForFrameEnd>(value) || std::holds_alternative<WaitForSeconds>(value) ||
           std::holds_alternative<WaitForSecondsRealtime>(value);
}

Routine Routine::promise_type::get_return_object() {
    return Routine(
        std::make_shared<detail::RoutineFrame>(std::coroutine_handle<promise_type>::from_promise(*this)));
}

bool Routine::MoveNext() {
    if (!_frame)
        throw runtime::NullReferenceException("The routine has no body.");
    auto keep = _frame; // the step may drop every other handle
    auto& frame = *keep;
    // `running` is set only around `resume`, so finding it set means the body is calling back into
    // itself.
    if (frame.running)
        throw runtime::InvalidOperationException("A routine cannot advance itself.");
    auto& promise = frame.handle.promise();
    if (frame.handle.done())
        return false;
    promise.current = std::monostate{};
    frame.running = true;
    frame.handle.resume();
    frame.running = false;
    // The exchange empties the stored error, so it is thrown once; later calls find the body done
    // and return false.
    if (auto error = std::exchange(promise.error, nullptr)) {
        promise.current = std::monostate{};
        std::rethrow_exception(error);
    }
    if (frame.handle.done()) {
        promise.current = std::monostate{};
        return false;
    }
    return true;
}

const RoutineValue& Routine::Current() const {
    return _frame ? _frame->handle.promise().current : kNothing;
}

bool Routine::IsDone() const {
    return !_frame || _frame->handle.done();
}

} // namespace engine
