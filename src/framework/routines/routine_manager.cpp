/*
 * Keeps the started routines in one list and steps them from a handler subscribed to the time
 * provider. `StartRoutine` appends to the list, the stop methods merely mark entries completed,
 * and `FrameWalk` alone erases them, which lets a step start or stop routines while the walk is
 * under way. `StartProcessorImmediate` stays outside the list and drives its processor in a loop
 * of its own.
 */
#include "framework/routines/routine_manager.hpp"

#include "framework/routines/routine_exceptions.hpp"
#include "runtime/errors.hpp"

namespace framework {

// A scene object is judged by the flag in its shared life record, other targets by their weak
// reference, so the raw address is never dereferenced.
bool RoutineTarget::IsAlive() const {
    if (_isEngineObject)
        return _life && _life->alive;
    return _address && !_weak.expired();
}

RoutineManager::~RoutineManager() = default;

void RoutineManager::SetTimeProvider(ITimeProvider* provider) {
    // Without this the old clock could go on driving walks beside the new one.
    if (_timeProvider)
        _frameHandler.Disconnect();
    _timeProvider = provider;
    if (_timeProvider)
        _frameHandler = _timeProvider->OnUpdate().Subscribe([this] { FrameWalk(); });
}

void RoutineManager::Uninit() {
    // Detaching comes first so that no further walk is driven by the clock. The stopped entries
    // remain in the list, since nothing here erases them.
    SetTimeProvider(nullptr);
    OnError.Clear();
    StopAllRoutines();
}

std::shared_ptr<IRoutineProcessorPausable> RoutineManager::StartRoutine(RoutineTarget target,
                                                                        engine::Routine enumerator,
                                                                        RoutineErrorHandler handlerError) {
    if (!_timeProvider)
        throw runtime::NullReferenceException("TimeProvider");
    if (target.Empty())
        throw runtime::NullReferenceException("parameter 'target'");
    // Passed as a copy because the entry keeps the enumerator too, for the duplicate check of
    // later starts. A throw here leaves the list unchanged.
    auto processor = CreateEnumeratorRoutine(enumerator);
    _entries.push_back(Entry{std::move(target), std::move(handlerError), std::move(enumerator), processor});
    return processor;
}

std::shared_ptr<EnumeratorRoutineProcessor>
RoutineManager::CreateEnumeratorRoutine(engine::Routine enumerator) {
    if (!enumerator)
        throw runtime::NullReferenceException("parameter 'enumerator'");
    // A linear scan on every start: 100 routines started into an empty list cost 0 + 1 + ... + 99
    // = 4950 comparisons.
    for (const auto& entry : _entries)
        if (entry.enumerator == enumerator)
            throw DuplicateEnumeratorException(enumerator);
    return std::make_shared<EnumeratorRoutineProcessor>(_timeProvider, std::move(enumerator));
}

std::shared_ptr<IRoutineProcessorPausable> RoutineManager::CreateProcessor(engine::Routine enumerator) {
    return CreateEnumeratorRoutine(std::move(enumerator));
}

void RoutineManager::StartProcessorImmediate(RoutineTarget target, IRoutineProcessor& processor,
                                             RoutineErrorHandler handlerError) {
    try {
        do {
            processor.Update();
            // Completion is tested before the stall, so a processor that finishes in this update
            // is not reported as stuck. These two tests and a throw are the only ways out of the
            // loop.
            if (processor.IsCompleted())
                break;
            if (processor.IsStalled())
                throw runtime::InvalidOperationException(
                    "The routine can't complete without frames passing: it is paused or waits for time, an "
                    "outside object or an operation");
        } while (true);
    } catch (...) {
        if (!handlerError)
            throw;
        auto handler = handlerError;
        handler(target.Get(), std::current_exception());
    }
}

void RoutineManager::StopAllRoutinesForTarget(const void* target) {
    // Null has to be refused: `Get` answers null for a dead target, so null would match every
    // entry whose target is gone.
    if (!target)
        throw runtime::NullReferenceException();
    for (auto& entry : _entries)
        if (entry.target.Get() == target)
            entry.processor->SetState(RoutineState::Completed);
}

void RoutineManager::StopAllRoutines() {
    for (auto& entry : _entries)
        entry.processor->SetState(RoutineState::Completed);
}

void RoutineManager::Step(Entry& entry) {
    auto processor = entry.processor;
    try {
        processor->Update();
    } catch (...) {
        // The error is captured and the routine completed before any handler runs, so the handler
        // finds it already finished.
        auto error = std::current_exception();
        processor->SetState(RoutineState::Completed);
        if (entry.handlerError) {
            auto handler = entry.handlerError;
            handler(entry.target.Get(), error);
        } else if (!OnError.Empty()) {
            OnError.Raise(entry.target.Get(), error);
        } else {
            // Leaves `FrameWalk` before its erase. With A, B and C listed and B throwing, A has
            // been stepped, C has not, and B stays listed as completed.
            std::rethrow_exception(error);
        }
    }
}

void RoutineManager::FrameWalk() {
    auto it = _entries.begin();
    while (it != _entries.end()) {
        auto processor = it->processor; // the frame survives its own step and its removal
        if (it->target.IsAlive())
            Step(*it);
        else
            processor->SetState(RoutineState::Completed);
        const auto state = processor->State();
        // Taken after the step, not before: if A is the last entry and its step starts B, `next`
        // is B rather than the end. Erasing a list node invalidates only its own iterator, so
        // `next` stays usable.
        auto next = std::next(it);
        if (state == RoutineState::Completed)
            _entries.erase(it);
        it = next;
    }
}

} // namespace framework
