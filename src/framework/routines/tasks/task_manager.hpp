// Task managers: an ordered list of tasks run one after another, all at once, or to the end within
// one call, with events for each start and end and a weighted overall progress for a loading bar.
//
// Progress is (W + sum of progress x weight of the listed tasks) / (W + sum of their weights), where
// W is the weight of the tasks completed so far (they leave the list but count in full); 0 when the
// weights add up to 0.
//
// A failing task is reported through `OnTaskCompleted` (reason `Exception`) and the run goes on when
// that event has listeners; otherwise the manager stops and reports a `TaskManagerException` through
// `OnAllTasksCompleted`, or throws it when nobody listens there either.
#pragma once

#include "framework/routines/routine_manager.hpp"
#include "framework/routines/tasks/base_task.hpp"
#include "runtime/event.hpp"
#include "runtime/ordered_map.hpp"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace framework {

enum class TaskManagerState { NotWorking = 0, Working = 1 };
enum class TaskPerfomingMode { NONE = 0, Sequence = 1, Parallel = 2, Immediately = 3 };

class ITaskManager : public IProgressTracker {
public:
    using TaskPtr = std::shared_ptr<BaseTask>;

    virtual TaskManagerState CurrentState() const = 0;
    /// The started tasks that are still registered, in start order.
    virtual std::vector<TaskPtr> RunningTasks() const = 0;
    virtual const std::vector<TaskPtr>& AllTasks() const = 0;
    virtual TaskPtr CurrentTask() const = 0;

    virtual runtime::Event<ITaskManager&, const TaskEventArgs&>& OnTaskStarted() = 0;
    virtual runtime::Event<ITaskManager&, const TaskCompletedEventArgs&>& OnTaskCompleted() = 0;
    virtual runtime::Event<ITaskManager&, const TaskSystemEventArgs&>& OnAllTasksCompleted() = 0;

    virtual void AddTask(TaskPtr task) = 0;
    virtual void AddTask(TaskPtr task, int insertIndex) = 0;
    virtual void AddTasks(const std::vector<TaskPtr>& queue) = 0;
    virtual bool RemoveTask(int taskIndex) = 0;
    virtual bool RemoveTask(const TaskPtr& task) = 0;
    virtual void RemoveTasks(const std::vector<TaskPtr>& tasks) = 0;
    virtual void Run() = 0;
    virtual void Stop() = 0;
};

class AbstractTaskManager : public ITaskManager, public std::enable_shared_from_this<AbstractTaskManager> {
public:
    AbstractTaskManager();
    ~AbstractTaskManager() override;
    AbstractTaskManager(const AbstractTaskManager&) = delete;
    AbstractTaskManager& operator=(const AbstractTaskManager&) = delete;

    /// Once only (a second call is `runtime::Exception`); null is `runtime::ArgumentNullException`.
    void SetContent(IRoutineManager* routineManager);

    TaskManagerState CurrentState() const override { return _state; }
    std::vector<TaskPtr> RunningTasks() const override;
    const std::vector<TaskPtr>& AllTasks() const override { return _tasks; }
    float Progress() const override { return _progress; }
    const std::string& Operation() const override { return _operation; }

    runtime::Event<IProgressTracker&, const TaskProgressEventArgs&>& OnProgress() override {
        return _onProgress;
    }
    runtime::Event<ITaskManager&, const TaskEventArgs&>& OnTaskStarted() override { return _onTaskStarted; }
    runtime::Event<ITaskManager&, const TaskCompletedEventArgs&>& OnTaskCompleted() override {
        return _onTaskCompleted;
    }
    runtime::Event<ITaskManager&, const TaskSystemEventArgs&>& OnAllTasksCompleted() override {
        return _onAllTasksCompleted;
    }

    void AddTask(TaskPtr task) override;
    /// Refuses, in this order: no content, a null task, a task already listed, an index outside
    /// [0, number of tasks].
    void AddTask(TaskPtr task, int insertIndex) override;
    void AddTasks(const std::vector<TaskPtr>& queue) override;
    /// False for an index outside the list; otherwise reports the task `Canceled` and unregisters it.
    bool RemoveTask(int taskIndex) override;
    bool RemoveTask(const TaskPtr& task) override;
    void RemoveTasks(const std::vector<TaskPtr>& tasks) override;
    /// With no tasks, completes at once; otherwise `Working`.
    void Run() override;
    /// Unregisters every task without events (besides progress) and forgets the completed weight.
    void Stop() override;
    /// Refused while working; otherwise forgets every task and the completed weight.
    void ResetProgress() override;
    /// `Stop`, `ResetProgress`, and forgets the routine manager and every listener.
    void Dispose();

    /// The text form: the registered full name of the run-time class.
    std::string ToString() const;

protected:
    virtual void StartTask(const TaskPtr& task);
    virtual void TaskCompleteHandler(const TaskPtr& task) = 0;
    virtual void TaskCompleteErrorHandler(const TaskPtr& task) = 0;
    virtual void RegisterTask(const TaskPtr& task, int index);
    virtual void UnregisterTask(const TaskPtr& task);

    /// Adds the task's weight to the completed weight, unregisters it and reports it `Finished`.
    void CompleteTask(const TaskPtr& task);
    /// Refused while tasks are listed; otherwise `NotWorking` and `OnAllTasksCompleted`.
    void CompleteAll();
    /// The routine manager's error handler of every task, and what a failed completion leads to.
    void ErrorStep(const TaskPtr& task, std::exception_ptr error);
    /// The task-started report, operation and progress after a task was started.
    void ReportStarted(const TaskPtr& task);
    void RecomputeProgress();
    /// The handler that routes a failed step of `task` to `ErrorStep`, safe after the manager is gone.
    RoutineErrorHandler ErrorHandlerFor(const TaskPtr& task);

    bool Contains(const TaskPtr& task) const;
    bool WasStarted(const TaskPtr& task) const { return _processors.Contains(task.get()); }
    /// Running, or started and waiting for its first step: the task the manager is busy with.
    bool IsActive(const TaskPtr& task) const;
    void SetState(TaskManagerState state) { _state = state; }
    void SetProcessor(const TaskPtr& task, std::shared_ptr<IRoutineProcessor> processor);
    std::shared_ptr<IRoutineProcessor> ProcessorOf(const TaskPtr& task) const;
    IRoutineManager* RoutineManager() const { return _routineManager; }
    /// Refuses to go on without a routine manager (before `SetContent`, after `Dispose`).
    void RequireContent() const;
    /// True once a failure ended the run with its own report (so the immediate run does not add one).
    bool _endReported = false;

private:
    void Failure(const TaskPtr& task, std::exception_ptr error);

    int _completedWeight = 0;
    std::vector<TaskPtr> _tasks;
    runtime::OrderedMap<BaseTask*, std::pair<TaskPtr, std::shared_ptr<IRoutineProcessor>>> _processors;
    std::map<BaseTask*, runtime::ConnectionSet> _subscriptions; ///< lookup only
    TaskProgressEventArgs _progressArgs;
    TaskEventArgs _startedArgs;
    IRoutineManager* _routineManager = nullptr;
    TaskManagerState _state = TaskManagerState::NotWorking;
    float _progress = 0;
    std::string _operation;
    runtime::Event<IProgressTracker&, const TaskProgressEventArgs&> _onProgress;
    runtime::Event<ITaskManager&, const TaskEventArgs&> _onTaskStarted;
    runtime::Event<ITaskManager&, const TaskCompletedEventArgs&> _onTaskCompleted;
    runtime::Event<ITaskManager&, const TaskSystemEventArgs&> _onAllTasksCompleted;
    std::shared_ptr<char> _lifetime = std::make_shared<char>(0);
};

/// One task after another: the first listed task runs; when it ends the next one starts in the same
/// frame. Tasks can only be added behind the first.
class SequenceTaskManager final : public AbstractTaskManager {
public:
    TaskPtr CurrentTask() const override;
    void Run() override;

protected:
    void TaskCompleteHandler(const TaskPtr& task) override;
    void TaskCompleteErrorHandler(const TaskPtr& task) override;
    void RegisterTask(const TaskPtr& task, int index) override;
    void UnregisterTask(const TaskPtr& task) override;

private:
    void StartNextOrComplete();
};

/// Every task at once; a task added while working starts at once.
class ParallelTaskManager final : public AbstractTaskManager {
public:
    TaskPtr CurrentTask() const override;
    void Run() override;

protected:
    void TaskCompleteHandler(const TaskPtr& task) override;
    void TaskCompleteErrorHandler(const TaskPtr& task) override;
    void RegisterTask(const TaskPtr& task, int index) override;
    void UnregisterTask(const TaskPtr& task) override;
};

/// Every task to its end, one after another, within `Run`. A task that needs frames to pass fails.
class ImmediateTaskManager final : public AbstractTaskManager {
public:
    TaskPtr CurrentTask() const override { return _running; }
    void Run() override;

protected:
    void StartTask(const TaskPtr& task) override;
    void TaskCompleteHandler(const TaskPtr& task) override;
    void TaskCompleteErrorHandler(const TaskPtr&) override {}

private:
    TaskPtr _running;
};

class ITaskManagerCreator {
public:
    virtual ~ITaskManagerCreator() = default;
    virtual std::shared_ptr<AbstractTaskManager>
    CreateTaskManager(IRoutineManager* routineManager, TaskPerfomingMode mode,
                      std::function<void(std::exception_ptr)> onException) = 0;
};

class TaskManagerFabric final : public ITaskManagerCreator {
public:
    static TaskManagerFabric& Instance();

    /// A manager of the mode with `SetContent(routineManager)`; `onException` (when given) gets the
    /// error of every completion that carries one. `NONE` and unknown modes are
    /// `runtime::ArgumentOutOfRangeException` for "mode".
    std::shared_ptr<AbstractTaskManager>
    CreateTaskManager(IRoutineManager* routineManager, TaskPerfomingMode mode,
                      std::function<void(std::exception_ptr)> onException) override;
};

} // namespace framework
