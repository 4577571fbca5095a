// The contracts of the routine scheduler: the frame clock that drives it, the state of a routine, and
// the processors that step a routine or a wait.
#pragma once

#include "engine/routines/routine.hpp"
#include "runtime/event.hpp"

#include <string>
#include <string_view>

namespace framework {

enum class RoutineState { NotStarted = 0, InProgress = 1, Paused = 2, Completed = 3 };

std::string_view ToString(RoutineState state);

/// A frame clock: the frame's scaled and unscaled length, and an event raised once per frame.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual float deltaTime() const = 0;
    virtual float unscaledDeltaTime() const = 0;
    virtual runtime::Event<>& OnUpdate() = 0;
};

/// Steps one routine or one wait. Yielding a processor from a routine is refused.
class IRoutineProcessor : public engine::RoutineYield {
public:
    /// May raise `OnComplete` (the timed waits do on every query that finds them complete).
    virtual bool IsCompleted() = 0;
    virtual runtime::Event<IRoutineProcessor&>& OnComplete() = 0;
    virtual void Update() = 0;
    virtual void Stop() = 0;
    virtual void SetDebugId(std::string id) = 0;
    /// The run-time class's full name, two blanks and the debug id.
    virtual std::string ToString() const = 0;

    /// True when further `Update` calls cannot complete it without frames passing (paused, or
    /// waiting for time that does not flow, an outside object or an operation).
    virtual bool IsStalled() { return false; }
};

class IRoutineProcessorPausable : public IRoutineProcessor {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

/// The text form of a processor: its run-time class's full name, two blanks and `debugId`.
std::string ProcessorText(const IRoutineProcessor& processor, const std::string& debugId);

/// The debug id, the completion event and the text form that every processor shares.
template <typename Interface>
class RoutineProcessorBase : public Interface {
public:
    runtime::Event<IRoutineProcessor&>& OnComplete() override { return _onComplete; }
    void SetDebugId(std::string id) override { _debugId = std::move(id); }
    const std::string& DebugId() const { return _debugId; }
    std::string ToString() const override { return ProcessorText(*this, _debugId); }

protected:
    void RaiseComplete() { _onComplete.Raise(*this); }

private:
    runtime::Event<IRoutineProcessor&> _onComplete;
    std::string _debugId;
};

} // namespace framework
