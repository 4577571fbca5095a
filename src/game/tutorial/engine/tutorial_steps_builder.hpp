// Turns the document's chapters into runnable steps: for each step node not passed yet, the trigger made
// from what is wired into "enter" and the chain of actions following "action", each injected once.
//
// Skipped with a log line: a step without id (error), without trigger or without actions (warnings). A
// build error (`InvalidCastException` for a wrong node in a chain, `ArgumentOutOfRangeException` for a
// non-trigger node wired into "enter", `InvalidOperationException` for a chain that loops) fails the
// whole build.
#pragma once

#include "game/tutorial/engine/tutorial_step_instance.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ITutorialProgressController;
class TutorialActionFactory;
class TutorialTriggerFactory;

class TutorialStepsBuilder {
public:
    TutorialStepsBuilder(ITutorialProgressController& progress, TutorialActionFactory& actions,
                         TutorialTriggerFactory& triggers);

    void AddChapter(const TutorialChapter& chapter);
    /// The steps added so far, ordered by id ignoring case (ASCII); equal ids keep the order they were
    /// added in.
    std::vector<std::shared_ptr<TutorialStepInstance>> Build() const;
    /// The class names of the step's actions, in chain order (the chain is collected and injected anew).
    std::vector<std::string> GetActionTypes(const TutorialStepNode& step);

    /// The id order of `Build`: negative, 0 or positive.
    static int CompareStepIds(std::string_view a, std::string_view b);

private:
    std::shared_ptr<ITutorialTrigger> MakeTriggerFor(const TutorialStepNode& step) const;
    std::vector<TutorialActionInstance> BuildActionsFor(const TutorialStepNode& step);

    ITutorialProgressController& _progress;
    TutorialActionFactory& _actions;
    TutorialTriggerFactory& _triggers;
    std::vector<std::shared_ptr<TutorialStepInstance>> _stepList;
};

} // namespace game
