// A built step: its node, the chain of actions collected from the node's "action" output and the trigger
// made from what is wired into its "enter" input. Built once per location load and reused by every run.
#pragma once

#include "game/tutorial/api/tutorial_graph.hpp"
#include "game/tutorial/api/tutorial_step_contracts.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

class TutorialStepInstance final : public ITutorialStep {
public:
    /// `actions` must not be empty; `trigger` may be null (the step then starts at once).
    TutorialStepInstance(std::shared_ptr<const TutorialStepNode> model,
                         std::vector<TutorialActionInstance> actions,
                         std::shared_ptr<ITutorialTrigger> trigger);

    const std::string& Id() const override { return _model->Id(); }
    bool NeverCompleted() const override { return _model->NeverCompleted(); }
    bool IsAutoRestart() const { return _model->AutoRestart(); }
    bool IsActivated() const override { return _activated; }
    void SetActivated(bool activated) override { _activated = activated; }

    runtime::Task<> WaitTriggerAsync(runtime::CancellationToken ct) override;
    /// Runs the actions one after another; an action's failure is logged and the chain goes on. Once
    /// `ct` is cancelled the chain stops with a cancellation before the next action.
    runtime::Task<> ExecuteActionsAsync(runtime::CancellationToken ct) override;

    const TutorialStepNode& Model() const { return *_model; }
    const std::vector<TutorialActionInstance>& Actions() const { return _actions; }
    const std::shared_ptr<ITutorialTrigger>& Trigger() const { return _trigger; }

private:
    std::shared_ptr<const TutorialStepNode> _model;
    std::vector<TutorialActionInstance> _actions;
    std::shared_ptr<ITutorialTrigger> _trigger;
    bool _activated = false;
};

} // namespace game
