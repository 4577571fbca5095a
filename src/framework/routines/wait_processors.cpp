/*
 * Lets a routine wait for a span of frame time, a condition, a polled object or an asynchronous
 * operation. Update moves only the countdowns, while the other two waits read their source at each
 * query. Completion is noticed inside IsCompleted, which also raises OnComplete, so subscribers
 * hear of it only while something keeps polling. IsStalled reports that nothing here is bringing
 * the end closer at the moment.
 */
#include "framework/routines/wait_processors.hpp"

#include "engine/routines/async_operation.hpp"
#include "framework/managers/type_name.hpp"

namespace framework {

std::string ProcessorText(const IRoutineProcessor& processor, const std::string& debugId) {
    return FullTypeName(typeid(processor)) + "  " + debugId;
}

WaitForSecondsRoutineProcessor::WaitForSecondsRoutineProcessor(ITimeProvider* timeProvider, double seconds,
                                                               bool unscaled)
    : _remaining(seconds)
    , _timeProvider(timeProvider)
    , _unscaled(unscaled) {}

void WaitForSecondsRoutineProcessor::Update() {
    if (!_timeProvider)
        return;
    // The rest may fall below zero: 0.1 s left and a 0.25 s frame leave -0.15, which still counts
    // as up.
    _remaining -= _unscaled ? _timeProvider->unscaledDeltaTime() : _timeProvider->deltaTime();
}

bool WaitForSecondsRoutineProcessor::IsCompleted() {
    if (!TimeIsUp())
        return false;
    RaiseComplete();
    return true;
}

bool WaitForSecondsRoutineProcessor::IsStalled() {
    if (TimeIsUp())
        return false;
    if (!_timeProvider)
        return true;
    // A frame length of zero leaves the countdown where it is, so the wait cannot end by itself.
    return (_unscaled ? _timeProvider->unscaledDeltaTime() : _timeProvider->deltaTime()) <= 0;
}

WaitForSecondsOrUntilRoutineProcessor::WaitForSecondsOrUntilRoutineProcessor(ITimeProvider* timeProvider,
                                                                             double seconds,
                                                                             std::function<bool()> until,
                                                                             bool unscaled)
    : WaitForSecondsRoutineProcessor(timeProvider, seconds, unscaled)
    , _until(std::move(until)) {}

bool WaitForSecondsOrUntilRoutineProcessor::Done() const {
    // An empty `_until` is skipped, because calling an empty std::function throws.
    return TimeIsUp() || (_until && _until());
}

bool WaitForSecondsOrUntilRoutineProcessor::IsCompleted() {
    if (!Done())
        return false;
    RaiseComplete();
    return true;
}

bool WaitForSecondsOrUntilRoutineProcessor::IsStalled() {
    return WaitForSecondsRoutineProcessor::IsStalled() && !Done();
}

// `wait` must not be null, as it is already asked in the initialiser list.
CustomWaitRoutineProcessor::CustomWaitRoutineProcessor(std::shared_ptr<engine::IPolledWait> wait)
    : _wait(std::move(wait))
    , _completed(!_wait->KeepWaiting()) {
    // Nobody can have subscribed yet, but the step is kept for processors made complete at once.
    if (_completed)
        RaiseComplete();
}

bool CustomWaitRoutineProcessor::IsCompleted() {
    const bool now = !_wait->KeepWaiting();
    // Raises only on a change, unlike the countdowns; a wait that starts again can raise once more
    // when it ends.
    if (_completed != now) {
        _completed = now;
        if (_completed)
            RaiseComplete();
    }
    return !_wait->KeepWaiting();
}

// An operation already done here starts as completed, so later queries answer true without raising
// OnComplete.
AsyncOperationProcessor::AsyncOperationProcessor(std::shared_ptr<engine::AsyncOperation> operation)
    : _operation(std::move(operation))
    , _completed(_operation->IsDone()) {}

bool AsyncOperationProcessor::IsCompleted() {
    if (_completed == _operation->IsDone())
        return _completed;
    _completed = _operation->IsDone();
    if (_completed)
        RaiseComplete();
    return _completed;
}

bool AsyncOperationProcessor::IsStalled() {
    return !_operation->IsDone();
}

} // namespace framework
