/*
 * Passes the container held by each factory on to actions and triggers through their own injection
 * methods. The list overloads skip null entries and send the rest through the single-object
 * overload, so a conditional trigger in a list is treated like one injected alone.
 */
#include "game/tutorial/engine/tutorial_factories.hpp"

#include "game/tutorial/api/tutorial_graph.hpp"

namespace game {

void TutorialActionFactory::Inject(ITutorialAction& action) {
    action.Inject(_container);
}

void TutorialActionFactory::Inject(const std::vector<std::shared_ptr<ITutorialAction>>& actions) {
    for (const auto& action : actions)
        if (action)
            Inject(*action);
}

void TutorialActionFactory::Inject(const TutorialActionInstance& action) {
    action.Inject(_container);
}

void TutorialTriggerFactory::Inject(ITutorialTrigger& trigger) {
    if (auto* conditional = dynamic_cast<IConditionalTrigger*>(&trigger))
        conditional->ResolveConditions(_container);
    trigger.Inject(_container);
}

void TutorialTriggerFactory::Inject(const std::vector<std::shared_ptr<ITutorialTrigger>>& triggers) {
    for (const auto& trigger : triggers)
        if (trigger)
            Inject(*trigger);
}

} // namespace game
