/*
 * Holds a built step's trigger and action chain and runs them as two separate phases, the wait and
 * then the actions in order. Neither method calls the other, so the caller sequences them and
 * passes a cancellation token to each.
 */
#include "game/tutorial/engine/tutorial_step_instance.hpp"

#include "runtime/errors.hpp"
#include "runtime/log.hpp"

namespace game {

TutorialStepInstance::TutorialStepInstance(std::shared_ptr<const TutorialStepNode> model,
                                           std::vector<TutorialActionInstance> actions,
                                           std::shared_ptr<ITutorialTrigger> trigger)
    : _model(std::move(model))
    , _actions(std::move(actions))
    , _trigger(std::move(trigger)) {
    // Tests the member because the parameter has been moved from; Id() and other accessors
    // dereference it unchecked.
    if (!_model)
        throw runtime::ArgumentNullException("model");
}

runtime::Task<> TutorialStepInstance::WaitTriggerAsync(runtime::CancellationToken ct) {
    if (!_trigger)
        return runtime::Task<>::CompletedTask();
    return _trigger->WaitTriggerAsync(std::move(ct));
}

runtime::Task<> TutorialStepInstance::ExecuteActionsAsync(runtime::CancellationToken ct) {
    runtime::Log::Info("TutorialStep: #" + Id());
    // A copy: the chain must not change under a running step.
    const std::vector<TutorialActionInstance> actions = _actions;
    const TutorialGraphDebugScope<TutorialStepNode> running(_model);
    for (const TutorialActionInstance& action : actions) {
        // The token is not handed to the action: a cancellation during the second of three is
        // noticed here once that one returns, and the third is not started.
        ct.ThrowIfCancellationRequested();
        co_await action.ExecuteAsync();
    }
    // A cancellation during the last action must still end as cancelled, not as a completed run.
    ct.ThrowIfCancellationRequested();
}

} // namespace game
