// A unit of work with a weight, a progress from 0 to 1 and an operation text. Its work is a routine
// (`Execute`); `Run` wraps that work with the task's start, completion and failure reporting, to be
// stepped by the routine manager. Tasks are owned by `shared_ptr` (`Run` keeps its task alive).
#pragma once

#include "engine/routines/routine.hpp"
#include "framework/routines/tasks/task_events.hpp"
#include "runtime/event.hpp"

#include <memory>
#include <string>

namespace framework {

/// Something with a progress and an operation text that reports changes.
class IProgressTracker {
public:
    virtual ~IProgressTracker() = default;
    virtual float Progress() const = 0;
    virtual const std::string& Operation() const = 0;
    virtual runtime::Event<IProgressTracker&, const TaskProgressEventArgs&>& OnProgress() = 0;
    virtual void ResetProgress() = 0;
};

class BaseTask : public IProgressTracker, public std::enable_shared_from_this<BaseTask> {
public:
    enum class PerformingStatus { WAITING = 0, RUNNING = 1, COMPLETED = 2, TERMINATED = 3, STOPPED = 4 };

    explicit BaseTask(std::string startOperation = {});

    PerformingStatus Status() const { return _status; }
    int Weight() const { return _weight; }
    void SetWeight(int weight) { _weight = weight; }

    float Progress() const override { return _progress; }
    const std::string& Operation() const override { return _operation; }
    runtime::Event<IProgressTracker&, const TaskProgressEventArgs&>& OnProgress() override {
        return _onProgress;
    }
    /// Back to 0, only for a completed task.
    void ResetProgress() override;
    /// The short name of the run-time class.
    virtual std::string Name() const;

    /// Stores `operation`; stores the progress (clamped to [0, 1]) and raises `OnProgress` only when it
    /// grows. Progress never falls through this call.
    void SetProgressOperation(std::string operation, float progress);

    virtual void Init();
    /// At the start: progress 0. At the end: progress 1.
    virtual void Enter();
    virtual void Exit();

    /// Ends a task that is not terminated or stopped already: `STOPPED`, `Exit`, completion event. Its
    /// routine then ends at its next step without another event.
    void Stop();
    /// Marks the task terminated; its routine reports that at its next step.
    void Terminate();

    /// A new routine that performs the task: start event and `Enter` at the first step, then a step of
    /// the work per routine step (yielding what the work yields), then `Exit` and the completion event.
    /// Failures of `Enter`, the work and `Exit` are reported through the completion event.
    engine::Routine Run();

    runtime::Event<BaseTask&, const TaskSystemEventArgs&> OnStart;
    /// With no listener, arguments that carry an error are thrown as `TaskException` "Handler absent for
    /// terminated task"; what escapes the raise is thrown again as "Exception in Execute task".
    runtime::Event<BaseTask&, const TaskSystemEventArgs&> OnComplete;
    const std::shared_ptr<const TaskSystemEventArgs>& EventArgsStart() const { return _eventArgsStart; }
    const std::shared_ptr<const TaskSystemEventArgs>& EventArgsComplete() const { return _eventArgsComplete; }

protected:
    /// The task's work.
    virtual engine::Routine Execute() = 0;

private:
    static engine::Routine Perform(std::shared_ptr<BaseTask> self);
    void RaiseStart(std::shared_ptr<const TaskSystemEventArgs> args);
    void RaiseComplete(std::shared_ptr<const TaskSystemEventArgs> args);
    std::shared_ptr<const TaskSystemEventArgs> Failure(const char* message, std::exception_ptr inner);

    bool _terminated = false;
    PerformingStatus _status = PerformingStatus::WAITING;
    int _weight = 1;
    float _progress = 0;
    std::string _operation;
    runtime::Event<IProgressTracker&, const TaskProgressEventArgs&> _onProgress;
    std::shared_ptr<const TaskSystemEventArgs> _eventArgsStart;
    std::shared_ptr<const TaskSystemEventArgs> _eventArgsComplete;
};

} // namespace framework
