// The event arguments and errors of the task system.
#pragma once

#include "runtime/errors.hpp"

#include <exception>
#include <memory>
#include <string>

namespace framework {

class BaseTask;
class ITaskManager;

enum class TaskCompleteReason { Finished = 0, Canceled = 1, Exception = 2 };

class TaskSystemEventArgs {
public:
    TaskSystemEventArgs() = default;
    explicit TaskSystemEventArgs(std::exception_ptr exception)
        : Exception(std::move(exception)) {}
    virtual ~TaskSystemEventArgs() = default;

    /// Null when the event reports no failure.
    std::exception_ptr Exception;

    /// The arguments of every event without data: no task, no exception.
    static const std::shared_ptr<const TaskSystemEventArgs>& Empty();
};

class TaskEventArgs : public TaskSystemEventArgs {
public:
    TaskEventArgs() = default;
    TaskEventArgs(std::shared_ptr<BaseTask> task, std::exception_ptr exception)
        : TaskSystemEventArgs(std::move(exception))
        , Task(std::move(task)) {}
    std::shared_ptr<BaseTask> Task;
};

class TaskCompletedEventArgs : public TaskEventArgs {
public:
    TaskCompletedEventArgs(TaskCompleteReason reason, std::shared_ptr<BaseTask> task,
                           std::exception_ptr exception)
        : TaskEventArgs(std::move(task), std::move(exception))
        , CompleteReason(reason) {}
    TaskCompleteReason CompleteReason;
};

class TaskProgressEventArgs : public TaskSystemEventArgs {
public:
    TaskProgressEventArgs() = default;
    TaskProgressEventArgs(std::string operation, float progress, std::exception_ptr exception = nullptr)
        : TaskSystemEventArgs(std::move(exception))
        , Operation(std::move(operation))
        , Progress(progress) {}
    std::string Operation;
    float Progress = 0;
};

/// A failure of one task. The message is the given text and "Task type: <full class name>", each on
/// its own line. The task is held weakly (the error may be stored inside the task).
class TaskException : public runtime::Exception {
public:
    TaskException(const BaseTask& task, const std::string& message, std::exception_ptr inner = nullptr);
    std::shared_ptr<BaseTask> Task() const { return _task.lock(); }

private:
    std::weak_ptr<BaseTask> _task;
};

/// A task added where it could never run.
class TaskOrderException : public TaskException {
public:
    using TaskException::TaskException;
};

class TaskManagerException : public runtime::Exception {
public:
    TaskManagerException(ITaskManager* manager, std::string message, std::exception_ptr inner = nullptr)
        : runtime::Exception(std::move(message), std::move(inner))
        , _manager(manager) {}
    ITaskManager* TaskManager() const { return _manager; }

private:
    ITaskManager* _manager;
};

} // namespace framework
