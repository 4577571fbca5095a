/*
 * Runs a list of tasks through a routine manager and turns their events into reports and a
 * weighted progress. RegisterTask subscribes to a task and StartTask stores its processor; the
 * task's completion event then leads to TaskCompleteHandler or, with an error, to ErrorStep. The
 * derived managers decide in those handlers and in their UnregisterTask what starts next and when
 * CompleteAll ends the run. The task list, the processor map, the completed weight and the state
 * are shared by all these paths, so the order in which they change matters. SetContent has to come
 * before tasks are added.
 */
#include "framework/routines/tasks/task_manager.hpp"

#include "framework/managers/type_name.hpp"
#include "runtime/text/format.hpp"

#include <algorithm>

namespace framework {

using Status = BaseTask::PerformingStatus;

namespace {
std::string TaskTypeName(const BaseTask& task) {
    return FullTypeName(typeid(task));
}
} // namespace

// ---- the shared part ---------------------------------------------------------------------------------

AbstractTaskManager::AbstractTaskManager() = default;

AbstractTaskManager::~AbstractTaskManager() {
    // Routines still scheduled must not report to a manager that is gone.
    for (const auto& [key, entry] : _processors)
        entry.second->Stop();
}

std::string AbstractTaskManager::ToString() const {
    return FullTypeName(typeid(*this));
}

void AbstractTaskManager::SetContent(IRoutineManager* routineManager) {
    if (_routineManager)
        throw runtime::Exception(ToString() + " content already set for ");
    if (!routineManager)
        throw runtime::ArgumentNullException("routineManager");
    // The pointer is borrowed and nothing here deletes it, so the routine manager must outlive its
    // use by this object. Dispose sets it back to null, after which content can be set again.
    _routineManager = routineManager;
}

std::vector<ITaskManager::TaskPtr> AbstractTaskManager::RunningTasks() const {
    std::vector<TaskPtr> running;
    for (const auto& [key, entry] : _processors)
        running.push_back(entry.first);
    return running;
}

bool AbstractTaskManager::Contains(const TaskPtr& task) const {
    return std::find(_tasks.begin(), _tasks.end(), task) != _tasks.end();
}

bool AbstractTaskManager::IsActive(const TaskPtr& task) const {
    // WAITING alone is not enough, because a listed task that was not started yet has that status
    // too.
    return task->Status() == Status::RUNNING || (task->Status() == Status::WAITING && WasStarted(task));
}

void AbstractTaskManager::SetProcessor(const TaskPtr& task, std::shared_ptr<IRoutineProcessor> processor) {
    _processors.Set(task.get(), {task, std::move(processor)});
}

std::shared_ptr<IRoutineProcessor> AbstractTaskManager::ProcessorOf(const TaskPtr& task) const {
    const auto* entry = _processors.Find(task.get());
    return entry ? entry->second : nullptr;
}

void AbstractTaskManager::AddTask(TaskPtr task) {
    AddTask(std::move(task), static_cast<int>(_tasks.size()));
}

void AbstractTaskManager::AddTask(TaskPtr task, int insertIndex) {
    RequireContent();
    if (!task)
        throw runtime::ArgumentNullException("task");
    if (Contains(task))
        throw runtime::ArgumentException("Manager already contains task " + TaskTypeName(*task), "task");
    const int count = static_cast<int>(_tasks.size());
    // An index equal to the count appends. With 3 tasks, 0 to 3 are accepted, and -1 and 4 are
    // refused.
    if (insertIndex > count || insertIndex < 0)
        throw runtime::ArgumentOutOfRangeException(
            "insertIndex",
            runtime::Format("Manager has only {0} tasks\nActual value was {1}.", count, insertIndex));
    RegisterTask(task, insertIndex);
}

void AbstractTaskManager::AddTasks(const std::vector<TaskPtr>& queue) {
    // Adding raises progress events and may start tasks, so listeners could change the caller's
    // vector during the loop; hence the copy. If one task is refused, those before it stay added.
    for (const auto& task : std::vector<TaskPtr>(queue))
        AddTask(task);
}

bool AbstractTaskManager::RemoveTask(int taskIndex) {
    if (taskIndex < 0 || taskIndex >= static_cast<int>(_tasks.size()))
        return false;
    // Keeps a manager owned by a shared_ptr alive if a listener drops the last outside reference
    // during the raise.
    auto keep = weak_from_this().lock();
    auto task = _tasks[static_cast<std::size_t>(taskIndex)];
    // Listeners still find the task in the list here, unlike with the Finished report, which
    // CompleteTask raises after unregistering.
    _onTaskCompleted.Raise(*this, TaskCompletedEventArgs(TaskCompleteReason::Canceled, task, nullptr));
    UnregisterTask(task);
    return true;
}

bool AbstractTaskManager::RemoveTask(const TaskPtr& task) {
    auto it = std::find(_tasks.begin(), _tasks.end(), task);
    if (it == _tasks.end())
        return false;
    RemoveTask(static_cast<int>(it - _tasks.begin()));
    return true;
}

void AbstractTaskManager::RemoveTasks(const std::vector<TaskPtr>& tasks) {
    // The argument may be the manager's own AllTasks(), which shrinks with each removal, so the
    // loop walks a copy.
    for (const auto& task : std::vector<TaskPtr>(tasks))
        RemoveTask(task);
}

void AbstractTaskManager::Run() {
    _endReported = false;
    if (_tasks.empty())
        CompleteAll();
    else
        _state = TaskManagerState::Working;
}

void AbstractTaskManager::Stop() {
    // Must come before the loop. The sequence and parallel versions of UnregisterTask look at the
    // state, and while it is Working, removing an active task could start the next one or report
    // the end of the run.
    _state = TaskManagerState::NotWorking;
    while (!_tasks.empty())
        UnregisterTask(_tasks.front());
    _completedWeight = 0;
}

void AbstractTaskManager::ResetProgress() {
    if (_state == TaskManagerState::Working)
        throw TaskManagerException(this, "Reseting progress while executing tasks");
    for (auto it = _tasks.rbegin(); it != _tasks.rend();) {
        // UnregisterTask erases the list element, so a copy keeps the task alive and the iterator
        // has to be taken anew afterwards. Tasks A, B, C leave in the order C, B, A.
        auto task = *it;
        UnregisterTask(task);
        it = _tasks.rbegin();
    }
    _tasks.clear();
    _processors.clear();
    _completedWeight = 0;
    RecomputeProgress();
}

void AbstractTaskManager::Dispose() {
    // Has to precede ResetProgress, which throws while the state is Working. Listeners are cleared
    // last and so still receive the progress events of both calls.
    Stop();
    ResetProgress();
    _routineManager = nullptr;
    _onProgress.Clear();
    _onTaskStarted.Clear();
    _onTaskCompleted.Clear();
    _onAllTasksCompleted.Clear();
}

void AbstractTaskManager::RegisterTask(const TaskPtr& task, int index) {
    _tasks.insert(_tasks.begin() + index, task);
    // The handlers capture a raw this. They test this weak pointer first, because a task can
    // outlive the manager and raise events later.
    std::weak_ptr<char> alive = _lifetime;
    auto& subscriptions = _subscriptions[task.get()];
    subscriptions.Clear();
    subscriptions +=
        task->OnProgress().Subscribe([this, alive](IProgressTracker&, const TaskProgressEventArgs& e) {
            if (alive.expired())
                return;
            _operation = e.Operation;
            RecomputeProgress();
        });
    // The handler is stored in the task's own event, so a strong pointer in it would make the task
    // own itself.
    std::weak_ptr<BaseTask> weakTask = task;
    subscriptions +=
        task->OnComplete.Subscribe([this, alive, weakTask](BaseTask&, const TaskSystemEventArgs& e) {
            auto task = weakTask.lock();
            if (alive.expired() || !task)
                return;
            auto keep = weak_from_this().lock(); // a listener may let go of the manager
            // The error alone decides the path. A task that was ended from outside by its own Stop
            // carries none and is handled like a finished one.
            if (e.Exception)
                ErrorStep(task, e.Exception);
            else
                TaskCompleteHandler(task);
        });
    RecomputeProgress();
}

void AbstractTaskManager::UnregisterTask(const TaskPtr& task) {
    if (auto* entry = _processors.Find(task.get())) {
        auto processor = entry->second;
        // The local pointer keeps the processor alive after its entry is gone. Erasing first means
        // that a nested call for the same task finds nothing left to stop.
        _processors.Erase(task.get());
        processor->Stop();
    }
    std::erase(_tasks, task);
    // Must happen before task->Stop(), which raises the completion event; a manager still
    // subscribed would count the removed task as finished.
    _subscriptions.erase(task.get());
    if (task->Status() == Status::RUNNING)
        task->Stop();
    RecomputeProgress();
}

RoutineErrorHandler AbstractTaskManager::ErrorHandlerFor(const TaskPtr& task) {
    std::weak_ptr<char> alive = _lifetime;
    std::weak_ptr<BaseTask> weakTask = task;
    return [this, alive, weakTask](const void*, std::exception_ptr error) {
        auto task = weakTask.lock();
        if (alive.expired() || !task)
            return;
        auto keep = weak_from_this().lock();
        ErrorStep(task, std::move(error));
    };
}

void AbstractTaskManager::RequireContent() const {
    if (!_routineManager)
        throw runtime::Exception("Content wasn't set to manager. Call SetContent() before any other methods");
}

void AbstractTaskManager::StartTask(const TaskPtr& task) {
    RequireContent();
    auto processor = _routineManager->StartRoutine(RoutineTarget(task), task->Run(), ErrorHandlerFor(task));
    // Stored before the start report, so a start listener already sees the task among
    // RunningTasks, and removing it there also stops its processor.
    SetProcessor(task, std::move(processor));
    ReportStarted(task);
}

void AbstractTaskManager::ReportStarted(const TaskPtr& task) {
    if (!_onTaskStarted.Empty()) {
        // These arguments are a reused member, so they hold a reference to the last reported task
        // until the next report.
        _startedArgs.Task = task;
        _onTaskStarted.Raise(*this, _startedArgs);
    }
    _operation = task->Operation();
    RecomputeProgress();
}

void AbstractTaskManager::CompleteTask(const TaskPtr& task) {
    // Added before the task leaves the list, so the bar does not drop. With weights 1 and 3 and
    // the first task done, progress is 1/4 before and (1 + 0) / (1 + 3) after; removing first
    // would show 0/3 in between.
    _completedWeight += task->Weight();
    UnregisterTask(task);
    _onTaskCompleted.Raise(*this, TaskCompletedEventArgs(TaskCompleteReason::Finished, task, nullptr));
}

void AbstractTaskManager::CompleteAll() {
    if (!_tasks.empty())
        throw TaskManagerException(this, "Completed manager's task list isn't empty");
    // Changed before the event, so listeners see a manager at rest. The completed weight is kept:
    // after a run of weight 4, adding a new task of weight 4 puts the progress at 0.5 until
    // ResetProgress or Stop clears the weight.
    _state = TaskManagerState::NotWorking;
    _onAllTasksCompleted.Raise(*this, *TaskSystemEventArgs::Empty());
}

void AbstractTaskManager::RecomputeProgress() {
    if (_tasks.empty() && _completedWeight == 0) {
        _progress = 0;
        _operation.clear();
    } else {
        // With a completed weight of 2 and one listed task of weight 2 at 0.5, done is 2 + 1 = 3
        // and total is 4, giving 0.75. With an empty list both sums are the completed weight,
        // giving 1.
        float done = static_cast<float>(_completedWeight);
        float total = static_cast<float>(_completedWeight);
        for (const auto& task : _tasks) {
            done += task->Progress() * static_cast<float>(task->Weight());
            total += static_cast<float>(task->Weight());
        }
        _progress = total == 0 ? 0.0f : done / total; // weights of 0 only: nothing to show yet
    }
    if (!_onProgress.Empty()) {
        _progressArgs.Operation = _operation;
        _progressArgs.Progress = _progress;
        _onProgress.Raise(*this, _progressArgs);
    }
}

void AbstractTaskManager::ErrorStep(const TaskPtr& task, std::exception_ptr error) {
    // Comes first so that the task no longer counts as active. UnregisterTask then neither calls
    // its Stop, which would raise another completion, nor moves the run on;
    // TaskCompleteErrorHandler does that once. The weight of a failed task is not added to the
    // completed weight.
    task->Terminate();
    if (_onTaskCompleted.Empty()) {
        Failure(task, std::move(error));
        return;
    }
    try {
        _onTaskCompleted.Raise(*this, TaskCompletedEventArgs(TaskCompleteReason::Exception, task, error));
        UnregisterTask(task);
        TaskCompleteErrorHandler(task);
    } catch (...) {
        // Reached when a listener throws, but also when starting the next task does; the report
        // still names the task that failed first.
        Failure(task, std::current_exception());
    }
}

void AbstractTaskManager::Failure(const TaskPtr& task, std::exception_ptr error) {
    // Empties the list, so the caller must hold its own reference to the task, which is still
    // needed for the message.
    Stop();
    TaskManagerException failure(this,
                                 runtime::Format("TaskManager Execution exception. Task: {0}. Name: {1}",
                                                 TaskTypeName(*task), task->Name()),
                                 std::move(error));
    // Set before both the throw and the raise, since ImmediateTaskManager::Run reads it afterwards
    // to decide whether to report the end.
    _endReported = true;
    if (_onAllTasksCompleted.Empty())
        throw failure;
    _onAllTasksCompleted.Raise(*this, TaskSystemEventArgs(std::make_exception_ptr(failure)));
}

// ---- one after another -------------------------------------------------------------------------------

ITaskManager::TaskPtr SequenceTaskManager::CurrentTask() const {
    return CurrentState() == TaskManagerState::Working && !AllTasks().empty() ? AllTasks().front() : nullptr;
}

void SequenceTaskManager::Run() {
    AbstractTaskManager::Run();
    if (CurrentState() == TaskManagerState::Working)
        StartTask(CurrentTask());
}

void SequenceTaskManager::StartNextOrComplete() {
    if (!AllTasks().empty()) {
        // Null while the manager is not working, for example when a listener called Stop and then
        // added new tasks; those wait for the next Run.
        if (auto next = CurrentTask())
            StartTask(next);
    } else {
        CompleteAll();
    }
}

void SequenceTaskManager::TaskCompleteHandler(const TaskPtr& task) {
    // Also true for a listed task that completes while the manager is not working, because
    // CurrentTask is null then.
    if (task != CurrentTask())
        throw runtime::Exception(
            "Somehow finished one of task, that wasn't started by manager. It seems, that "
            "something started it outside manager. It has to be fixed");
    // The Finished report comes before the next start. A task added by one of its listeners is
    // therefore picked up below, even if the list had just become empty.
    CompleteTask(task);
    StartNextOrComplete();
}

void SequenceTaskManager::TaskCompleteErrorHandler(const TaskPtr&) {
    StartNextOrComplete();
}

void SequenceTaskManager::RegisterTask(const TaskPtr& task, int index) {
    // Applies whether or not the manager is working: with one task listed, index 0 is refused and
    // 1 is accepted. Only an empty list takes index 0.
    if (index <= 0 && !AllTasks().empty())
        throw TaskOrderException(*task, "Inserting task before current. It will never be started");
    AbstractTaskManager::RegisterTask(task, index);
}

void SequenceTaskManager::UnregisterTask(const TaskPtr& task) {
    // A current task that is started but not yet stepped counts too, or the run would stall.
    const bool wasCurrent = task == CurrentTask() && IsActive(task);
    // This call erases the task and may stop it, so wasCurrent has to be worked out earlier. Tasks
    // coming from CompleteTask or ErrorStep are no longer active, and their handlers start the
    // successor, so it is not started twice.
    AbstractTaskManager::UnregisterTask(task);
    if (wasCurrent)
        StartNextOrComplete();
}

// ---- all at once -------------------------------------------------------------------------------------

ITaskManager::TaskPtr ParallelTaskManager::CurrentTask() const {
    return AllTasks().empty() ? nullptr : AllTasks().front();
}

void ParallelTaskManager::Run() {
    AbstractTaskManager::Run();
    for (const auto& task : std::vector<TaskPtr>(AllTasks())) // handlers may change the list
        if (Contains(task) && !WasStarted(task))
            StartTask(task);
}

void ParallelTaskManager::TaskCompleteHandler(const TaskPtr& task) {
    CompleteTask(task);
    if (AllTasks().empty())
        CompleteAll();
}

void ParallelTaskManager::TaskCompleteErrorHandler(const TaskPtr&) {
    if (AllTasks().empty())
        CompleteAll();
}

void ParallelTaskManager::RegisterTask(const TaskPtr& task, int index) {
    // Subscribes before the start below, so the manager is listening by the time the task can
    // complete.
    AbstractTaskManager::RegisterTask(task, index);
    if (CurrentState() == TaskManagerState::Working)
        StartTask(task);
}

void ParallelTaskManager::UnregisterTask(const TaskPtr& task) {
    // Removing the last active task drops the subscription that would have ended the run, so the
    // end is reported here. Tasks that finished or failed are not active any more, and their
    // handlers report it instead.
    const bool last = IsActive(task) && AllTasks().size() == 1 && Contains(task) &&
                      CurrentState() == TaskManagerState::Working;
    AbstractTaskManager::UnregisterTask(task);
    if (last)
        CompleteAll();
}

// ---- within the call ---------------------------------------------------------------------------------

void ImmediateTaskManager::StartTask(const TaskPtr& task) {
    RequireContent();
    auto processor = RoutineManager()->CreateProcessor(task->Run());
    // Doubles as a marker: TaskCompleteHandler clears it when the task ends without an error, and
    // Run reads it after the processor returns.
    _running = task;
    SetProcessor(task, std::move(processor));
    ReportStarted(task);
}

void ImmediateTaskManager::TaskCompleteHandler(const TaskPtr& task) {
    if (task == _running)
        _running = nullptr;
}

void ImmediateTaskManager::Run() {
    // The base Run is not called, so the state stays NotWorking during the whole run and the flag
    // has to be cleared here.
    _endReported = false;
    while (!AllTasks().empty()) {
        // The front is read anew each round, so tasks added by listeners during the run are
        // performed as well.
        auto task = AllTasks().front();
        StartTask(task);
        auto processor = ProcessorOf(task);
        RoutineManager()->StartProcessorImmediate(RoutineTarget(task), *processor, ErrorHandlerFor(task));
        // A cleared marker means the task ended without an error. After a failure ErrorStep has
        // already taken it off the list, so neither this branch nor the next applies.
        if (!_running && Contains(task))
            CompleteTask(task);
        if (Contains(task)) // neither completed nor failed: never spin on it
            UnregisterTask(task);
    }
    // A failed last task ends the run too, unless its failure already reported the end.
    if (!_endReported)
        CompleteAll();
}

// ---- the factory -------------------------------------------------------------------------------------

TaskManagerFabric& TaskManagerFabric::Instance() {
    static TaskManagerFabric instance; // holds no state
    return instance;
}

std::shared_ptr<AbstractTaskManager>
TaskManagerFabric::CreateTaskManager(IRoutineManager* routineManager, TaskPerfomingMode mode,
                                     std::function<void(std::exception_ptr)> onException) {
    std::shared_ptr<AbstractTaskManager> manager;
    switch (mode) {
    case TaskPerfomingMode::Sequence:
        manager = std::make_shared<SequenceTaskManager>();
        break;
    case TaskPerfomingMode::Parallel:
        manager = std::make_shared<ParallelTaskManager>();
        break;
    case TaskPerfomingMode::Immediately:
        manager = std::make_shared<ImmediateTaskManager>();
        break;
    default:
        throw runtime::ArgumentOutOfRangeException(
            "mode",
            runtime::Format("Specified argument was out of the range of valid values.\nActual value was {0}.",
                            static_cast<int>(mode)));
    }
    manager->SetContent(routineManager);
    // This listener also changes how failures are handled: with OnTaskCompleted no longer empty,
    // ErrorStep reports the error and goes on with the remaining tasks instead of stopping the
    // manager. Finished and canceled tasks carry no error and are filtered out.
    if (onException)
        manager->OnTaskCompleted().SubscribeForever(
            [onException](ITaskManager&, const TaskCompletedEventArgs& e) {
                if (e.Exception)
                    onException(e.Exception);
            });
    return manager;
}

} // namespace framework
