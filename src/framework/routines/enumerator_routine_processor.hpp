// Steps one routine: advances it, and while it waits on something it yielded, updates that wait
// instead. Held by `shared_ptr`; it keeps itself alive while it raises its events.
#pragma once

#include "framework/routines/routine_processor.hpp"

#include <memory>

namespace framework {

class EnumeratorRoutineProcessor final : public RoutineProcessorBase<IRoutineProcessorPausable>,
                                         public std::enable_shared_from_this<EnumeratorRoutineProcessor> {
public:
    EnumeratorRoutineProcessor(ITimeProvider* timeProvider, engine::Routine enumerator);

    RoutineState State() const { return _state; }
    /// Stores a changed state, raises `OnStateChange`, then `OnComplete` when the state (read again)
    /// is `Completed`. The same state changes nothing.
    void SetState(RoutineState state);
    runtime::Event<RoutineState> OnStateChange;

    /// A completed routine refuses with `RoutineWrongStateException`.
    void Pause() override;
    void Resume() override;
    /// Completes the routine; the wait it is on is left alone.
    void Stop() override { SetState(RoutineState::Completed); }
    bool IsCompleted() override { return _state == RoutineState::Completed; }

    /// One step. Does nothing while paused or completed. When the routine waits on something, that
    /// wait is updated, and the routine advances in the same step once the wait is over; otherwise
    /// it advances once. A yielded wait is updated once at once. What the routine throws (and a refused
    /// yield) leaves here; the caller decides what that means.
    void Update() override;
    bool IsStalled() override;

    const engine::Routine& Enumerator() const { return _enumerator; }
    const std::shared_ptr<IRoutineProcessor>& Inner() const { return _inner; }

private:
    bool UpdateInnerRoutine();
    std::shared_ptr<IRoutineProcessor> MakeInner(const engine::RoutineValue& value);

    ITimeProvider* _timeProvider;
    engine::Routine _enumerator;
    std::shared_ptr<IRoutineProcessor> _inner;
    RoutineState _state = RoutineState::NotStarted;
};

} // namespace framework
