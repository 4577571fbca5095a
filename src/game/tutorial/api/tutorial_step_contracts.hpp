// What every piece of a tutorial step implements: its actions, its activation trigger and the
// conditions that triggers test. Built once per location load from the tutorial document; their
// services come afterwards from the location container through `Inject`.
#pragma once

#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <string>

namespace runtime::di {
class Container;
}

namespace game {

/// One thing a step does. An action's failure never stops its step: the step logs it and goes on
/// with the next action. An action object is reused by every run of its step.
class ITutorialAction {
public:
    virtual ~ITutorialAction() = default;
    virtual runtime::Task<> ExecuteAsync() = 0;
    /// Takes the services the action needs from the location container. Called once, after the
    /// action is made and before it first runs. A missing service should be left empty and make
    /// `ExecuteAsync` fail with a clear message, not throw here.
    virtual void Inject(runtime::di::Container&) {}
};

/// When a step may start.
class ITutorialTrigger {
public:
    virtual ~ITutorialTrigger() = default;
    /// Completes once the trigger's condition holds; ends cancelled when `ct` is cancelled first.
    virtual runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) = 0;
    virtual void Inject(runtime::di::Container&) {}
};

/// A yes/no test of the game's state.
class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    virtual bool CheckCondition() = 0;
    virtual void Inject(runtime::di::Container&) {}
};

/// A trigger that tests conditions; their services are resolved before the trigger's own.
class IConditionalTrigger {
public:
    virtual ~IConditionalTrigger() = default;
    virtual void ResolveConditions(runtime::di::Container& container) = 0;
};

/// A built, runnable step.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
    virtual const std::string& Id() const = 0;
    virtual bool NeverCompleted() const = 0;
    virtual bool IsActivated() const = 0;
    virtual void SetActivated(bool activated) = 0;
    virtual runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) = 0;
    virtual runtime::Task<> ExecuteActionsAsync(runtime::CancellationToken ct) = 0;
};

} // namespace game
