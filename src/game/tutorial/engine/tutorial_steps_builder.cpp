/*
 * Collects runnable steps from chapters into one list and hands out that list sorted by id.
 * AddChapter checks a step's id and progress, then builds its trigger and its actions, and stores
 * the step only when all of this succeeds. Triggers and actions come from walking the node graph's
 * connections and are injected through the two factories. The list grows with each AddChapter call
 * and is not cleared here, so chapters must be added before Build is called.
 */
#include "game/tutorial/engine/tutorial_steps_builder.hpp"

#include "game/tutorial/api/tutorial_progress.hpp"
#include "game/tutorial/engine/tutorial_factories.hpp"
#include "game/tutorial/engine/tutorial_trigger_nodes.hpp"
#include "game/tutorial/engine/tutorial_triggers.hpp"
#include "runtime/di/type_name.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <set>
#include <typeindex>

namespace game {

namespace {

// Folds ASCII letters only, whatever the locale, so the step order does not depend on the
// machine's settings.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

TutorialStepsBuilder::TutorialStepsBuilder(ITutorialProgressController& progress,
                                           TutorialActionFactory& actions, TutorialTriggerFactory& triggers)
    : _progress(progress)
    , _actions(actions)
    , _triggers(triggers) {
    _stepList.reserve(32);
}

// Compares byte by byte after case folding, then by length: "Step10" comes before "step2" because
// '1' is less than '2', "step" comes before "step1", and "STEP1" equals "step1".
int TutorialStepsBuilder::CompareStepIds(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = Lower(a[i]);
        const char y = Lower(b[i]);
        // The unsigned comparison puts bytes above 127 after ASCII whether or not char is signed.
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void TutorialStepsBuilder::AddChapter(const TutorialChapter& chapter) {
    for (const auto& step : chapter.EnumerateStepNodes()) {
        if (step->Id().empty()) {
            runtime::Log::Error(chapter.Name() + "/" + step->Id() + ": Step ID is not set!");
            continue;
        }
        // Checked before anything is built, so a wiring error in an already passed step does not
        // fail the build.
        if (_progress.IsStepPassed(step->Id()))
            continue;
        auto trigger = MakeTriggerFor(*step);
        if (!trigger) {
            runtime::Log::Warning(chapter.Name() + "/" + step->Id() + ": Cannot build activation trigger!");
            continue;
        }
        _triggers.Inject(*trigger);
        auto actions = BuildActionsFor(*step);
        if (actions.empty()) {
            runtime::Log::Warning(chapter.Name() + "/" + step->Id() + ": Step is empty!");
            continue;
        }
        _stepList.push_back(
            std::make_shared<TutorialStepInstance>(step, std::move(actions), std::move(trigger)));
    }
}

std::vector<std::shared_ptr<TutorialStepInstance>> TutorialStepsBuilder::Build() const {
    // Sorts a copy of the pointers: _stepList keeps its order of adding, and repeated calls return
    // the same step objects.
    auto steps = _stepList;
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return CompareStepIds(a->Id(), b->Id()) < 0; });
    return steps;
}

std::vector<std::string> TutorialStepsBuilder::GetActionTypes(const TutorialStepNode& step) {
    std::vector<std::string> types;
    for (const TutorialActionInstance& action : BuildActionsFor(step))
        types.push_back(action.ActionTypeName());
    return types;
}

// Returns null when the step has no enter port or nothing is wired into it, and AddChapter then
// skips the step. One source gives its own trigger; two or more are joined in an AllTriggers.
std::shared_ptr<ITutorialTrigger> TutorialStepsBuilder::MakeTriggerFor(const TutorialStepNode& step) const {
    const TutorialPort* enter = step.Port(TutorialStepNode::InputPortName);
    if (!enter)
        return nullptr;
    std::vector<const TutorialNode*> sources;
    for (const TutorialPort* from : enter->Connections())
        sources.push_back(&from->Node());
    // Checks direct sources before MakeTriggerOfNode does, so a wrong node here gives
    // ArgumentOutOfRangeException, while one nested under a composite gives InvalidCastException.
    auto make = [](const TutorialNode& node) -> std::shared_ptr<ITutorialTrigger> {
        if (!dynamic_cast<const ITutorialTriggerFactoryNode*>(&node))
            throw runtime::ArgumentOutOfRangeException(
                "node", "Cannot create trigger: Unsupported src node type " +
                            runtime::di::detail::TypeName(std::type_index(typeid(node))));
        return MakeTriggerOfNode(node);
    };
    if (sources.empty())
        return nullptr;
    if (sources.size() == 1)
        return make(*sources.front());
    std::vector<std::shared_ptr<ITutorialTrigger>> triggers;
    for (const TutorialNode* node : sources)
        triggers.push_back(make(*node));
    return std::make_shared<AllTriggers>(false, std::move(triggers));
}

// Follows one connection per node from the step's action port until a port is missing or
// unconnected, so a step with nothing wired there gives an empty list.
std::vector<TutorialActionInstance> TutorialStepsBuilder::BuildActionsFor(const TutorialStepNode& step) {
    std::vector<TutorialActionInstance> collected;
    collected.reserve(8);
    std::set<const TutorialNode*> seen;
    const TutorialPort* port = step.Port(TutorialStepNode::ActionsPortName);
    while (port && port->Connection()) {
        const TutorialNode& next = port->Connection()->Node();
        const auto* action = dynamic_cast<const TutorialActionNode*>(&next);
        if (!action)
            throw runtime::InvalidCastException("[Tutorial] step '" + step.Id() + "': node '" + next._key +
                                                "' in its chain is not an action node");
        // For a chain from A to B and back to A, the second insert of A fails and the build
        // throws; without the set the walk would not end.
        if (!seen.insert(action).second)
            throw runtime::InvalidOperationException("[Tutorial] step '" + step.Id() +
                                                     "': its action chain loops back to node '" + next._key +
                                                     "'");
        TutorialActionInstance instance = action->CreateActionInstance();
        _actions.Inject(instance);
        collected.push_back(std::move(instance));
        port = action->Port(TutorialActionNode::OutputPortName);
    }
    return collected;
}

} // namespace game
