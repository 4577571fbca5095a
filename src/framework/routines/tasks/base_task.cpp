/*
 * Carries a task from its start event to its completion event as one coroutine. Perform raises the
 * start event, calls Enter, then advances the routine from Execute one step at a time, checking
 * before each step whether Terminate or Stop was called in between. A normal end, a termination
 * and an error leave through RaiseComplete, while Stop raises the completion itself and lets the
 * coroutine end silently. _status and _terminated link these calls to the suspended coroutine.
 */
#include "framework/routines/tasks/base_task.hpp"

#include "framework/managers/type_name.hpp"

#include <algorithm>

namespace framework {

const std::shared_ptr<const TaskSystemEventArgs>& TaskSystemEventArgs::Empty() {
    static const std::shared_ptr<const TaskSystemEventArgs> empty = std::make_shared<const TaskEventArgs>();
    return empty;
}

// A task that no shared_ptr owns gives an empty weak pointer here instead of a throw; Task() then
// returns null.
TaskException::TaskException(const BaseTask& task, const std::string& message, std::exception_ptr inner)
    : runtime::Exception(message + "\nTask type: " + FullTypeName(typeid(task)) + "\n", std::move(inner))
    , _task(std::const_pointer_cast<BaseTask>(task.weak_from_this().lock())) {}

BaseTask::BaseTask(std::string startOperation)
    : _operation(std::move(startOperation)) {}

std::string BaseTask::Name() const {
    return ShortTypeName(typeid(*this));
}

void BaseTask::ResetProgress() {
    if (_status == PerformingStatus::COMPLETED)
        _progress = 0;
}

void BaseTask::SetProgressOperation(std::string operation, float progress) {
    _operation = std::move(operation);
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    // The text is stored even when the progress is not. At 0.5, a call with 0.3 changes the text,
    // keeps 0.5 and raises nothing; a call with 1.7 stores 1 and raises the event.
    if (clamped > _progress) {
        _progress = clamped;
        _onProgress.Raise(*this, TaskProgressEventArgs(_operation, _progress));
    }
}

void BaseTask::Init() {
    _status = PerformingStatus::WAITING;
}

void BaseTask::Enter() {
    SetProgressOperation(_operation, 0);
}

void BaseTask::Exit() {
    SetProgressOperation(_operation, 1);
}

void BaseTask::Stop() {
    if (_status == PerformingStatus::TERMINATED || _status == PerformingStatus::STOPPED)
        return;
    _status = PerformingStatus::STOPPED;
    Exit();
    RaiseComplete(TaskSystemEventArgs::Empty());
}

void BaseTask::Terminate() {
    // Kept apart from the status because Perform sets RUNNING after Enter: a Terminate from a
    // start listener or from Enter would be lost with the status alone.
    _terminated = true;
    _status = PerformingStatus::TERMINATED;
}

void BaseTask::RaiseStart(std::shared_ptr<const TaskSystemEventArgs> args) {
    _eventArgsStart = std::move(args);
    auto keep = _eventArgsStart;
    OnStart.Raise(*this, *keep);
}

void BaseTask::RaiseComplete(std::shared_ptr<const TaskSystemEventArgs> args) {
    _eventArgsComplete = std::move(args);
    // Own reference, since a listener that causes another completion replaces the member while
    // these arguments are still in use.
    auto keep = _eventArgsComplete;
    try {
        if (!OnComplete.Empty())
            OnComplete.Raise(*this, *keep);
        else if (keep->Exception)
            throw TaskException(*this, "Handler absent for terminated task", keep->Exception);
    } catch (...) {
        throw TaskException(*this, "Exception in Execute task", std::current_exception());
    }
}

std::shared_ptr<const TaskSystemEventArgs> BaseTask::Failure(const char* message, std::exception_ptr inner) {
    return std::make_shared<const TaskSystemEventArgs>(
        std::make_exception_ptr(TaskException(*this, message, std::move(inner))));
}

engine::Routine BaseTask::Run() {
    return Perform(shared_from_this());
}

engine::Routine BaseTask::Perform(std::shared_ptr<BaseTask> self) {
    self->_terminated = false;
    self->RaiseStart(TaskSystemEventArgs::Empty());
    std::exception_ptr failure;
    try {
        self->Enter();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        self->RaiseComplete(self->Failure("Exception in Enter task", failure));
        co_return;
    }
    engine::Routine work = self->Execute();
    self->_status = PerformingStatus::RUNNING;
    while (true) {
        if (self->_terminated) {
            self->_status = PerformingStatus::TERMINATED;
            self->RaiseComplete(TaskSystemEventArgs::Empty());
            co_return;
        }
        if (self->_status == PerformingStatus::STOPPED)
            co_return;
        bool more = false;
        try {
            more = work.MoveNext();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            self->_status = PerformingStatus::TERMINATED;
            self->RaiseComplete(self->Failure("Exception in Execute task", failure));
            co_return;
        }
        if (!more)
            break;
        co_yield work.Current();
    }
    // The work may have called Stop in its last step. Going on would overwrite STOPPED and raise a
    // second completion event.
    if (self->_status == PerformingStatus::STOPPED)
        co_return;
    self->_status = PerformingStatus::COMPLETED;
    try {
        self->Exit();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        self->RaiseComplete(self->Failure("Exception in Execute task", failure));
        co_return;
    }
    self->RaiseComplete(TaskSystemEventArgs::Empty());
}

} // namespace framework
