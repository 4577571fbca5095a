/*
 * Steps a routine one `Update` at a time and turns what it yields into an inner processor that has
 * to finish before the routine moves on. `Update` first serves the current inner processor, then
 * advances the routine, then hands the new value to `MakeInner`. Pausing, resuming and completing
 * go through `SetState`, which raises the events.
 */
#include "framework/routines/enumerator_routine_processor.hpp"

#include "engine/routines/async_operation.hpp"
#include "framework/routines/routine_exceptions.hpp"
#include "framework/routines/routine_waits.hpp"
#include "framework/routines/wait_processors.hpp"

namespace framework {

std::string_view ToString(RoutineState state) {
    switch (state) {
    case RoutineState::NotStarted:
        return "NotStarted";
    case RoutineState::InProgress:
        return "InProgress";
    case RoutineState::Paused:
        return "Paused";
    case RoutineState::Completed:
        return "Completed";
    }
    // Reached only by a value cast from outside the enumeration.
    return "Unknown";
}

EnumeratorRoutineProcessor::EnumeratorRoutineProcessor(ITimeProvider* timeProvider,
                                                       engine::Routine enumerator)
    : _timeProvider(timeProvider)
    , _enumerator(std::move(enumerator)) {}

void EnumeratorRoutineProcessor::SetState(RoutineState state) {
    if (state == _state)
        return;
    auto keep = weak_from_this().lock(); // a listener may drop the last other reference
    _state = state;
    OnStateChange.Raise(state);
    if (_state == RoutineState::Completed)
        RaiseComplete();
}

void EnumeratorRoutineProcessor::Pause() {
    if (_state == RoutineState::Completed)
        throw RoutineWrongStateException(RoutineState::Completed, RoutineState::Paused);
    SetState(RoutineState::Paused);
}

void EnumeratorRoutineProcessor::Resume() {
    if (_state == RoutineState::Completed)
        throw RoutineWrongStateException(RoutineState::Completed, RoutineState::InProgress);
    SetState(RoutineState::InProgress);
}

// Returns true while the wait is still running. False means that there is none or that it has just
// ended, which lets `Update` advance the routine in the same step.
bool EnumeratorRoutineProcessor::UpdateInnerRoutine() {
    if (!_inner)
        return false;
    // The local copy keeps the inner processor alive during its update, even if `_inner` changes
    // meanwhile.
    auto inner = _inner;
    inner->Update();
    if (!inner->IsCompleted())
        return true;
    // Cleared only if it is still the same processor, so that one set during the update is not
    // lost.
    if (_inner == inner)
        _inner.reset();
    return false;
}

// Tests the supported kinds one after the other and skips null pointers. A value that matches no
// kind gives null, which means no wait: the routine simply goes on at the next step.
std::shared_ptr<IRoutineProcessor> EnumeratorRoutineProcessor::MakeInner(const engine::RoutineValue& value) {
    using engine::RoutineValue;
    if (const auto* object = std::get_if<std::shared_ptr<const engine::RoutineYield>>(&value);
        object && *object) {
        if (const auto* wait = dynamic_cast<const RoutineWaitForSeconds*>(object->get()))
            return std::make_shared<WaitForSecondsRoutineProcessor>(_timeProvider, wait->Seconds(),
                                                                    wait->Unscaled());
    }
    if (const auto* wait = std::get_if<std::shared_ptr<engine::IPolledWait>>(&value); wait && *wait)
        return std::make_shared<CustomWaitRoutineProcessor>(*wait);
    // A nested routine gets a full processor with the same time provider, so it can yield waits
    // and routines of its own.
    if (const auto* nested = std::get_if<engine::Routine>(&value); nested && *nested)
        return std::make_shared<EnumeratorRoutineProcessor>(_timeProvider, *nested);
    if (const auto* op = std::get_if<std::shared_ptr<engine::AsyncOperation>>(&value); op && *op)
        return std::make_shared<AsyncOperationProcessor>(*op);
    if (const auto* object = std::get_if<std::shared_ptr<const engine::RoutineYield>>(&value);
        object && *object) {
        if (const auto* wait = dynamic_cast<const RoutineWaitForSecondsOrUntil*>(object->get()))
            return std::make_shared<WaitForSecondsOrUntilRoutineProcessor>(_timeProvider, wait->Seconds(),
                                                                           wait->Until(), wait->Unscaled());
    }
    // Tested before the general engine check below, so that the exception can also carry the type
    // `RoutineWaitForSeconds`.
    if (std::holds_alternative<engine::WaitForSeconds>(value))
        throw EngineWaitNotSupportedException(value, typeid(RoutineWaitForSeconds));
    if (engine::IsEngineWaitInstruction(value))
        throw EngineWaitNotSupportedException(value);
    if (const auto* object = std::get_if<std::shared_ptr<const engine::RoutineYield>>(&value);
        object && *object) {
        if (dynamic_cast<const IRoutineProcessor*>(object->get()))
            throw UsingRoutineProcessorInYieldingException();
    }
    return nullptr;
}

void EnumeratorRoutineProcessor::Update() {
    if (_state == RoutineState::Paused || _state == RoutineState::Completed)
        return;
    // Holds this object through the step, since the routine or a listener may drop the last
    // outside reference while members are still needed.
    auto keep = weak_from_this().lock();
    // Written directly and not through `SetState`, so the first step raises no `OnStateChange`.
    if (_state == RoutineState::NotStarted)
        _state = RoutineState::InProgress;
    if (UpdateInnerRoutine())
        return;
    if (!_enumerator.MoveNext()) {
        SetState(RoutineState::Completed);
        return;
    }
    _inner = MakeInner(_enumerator.Current());
    // The result is ignored on purpose of order: even a wait that ends in this first update lets
    // the routine advance only at the next `Update`. A nested routine that finishes in its first
    // step therefore still costs its parent one step.
    if (_inner)
        UpdateInnerRoutine();
}

// A paused routine is stalled at once. Otherwise the question goes down the chain of inner
// processors, so a paused nested routine makes its parents stalled too.
bool EnumeratorRoutineProcessor::IsStalled() {
    if (_state == RoutineState::Paused)
        return true;
    if (_state == RoutineState::Completed || !_inner)
        return false;
    return _inner->IsStalled();
}

} // namespace framework
