// Hand the tutorial's actions and triggers their services from the location container. Conditional
// triggers get their conditions' services first.
#pragma once

#include "game/tutorial/api/tutorial_step_contracts.hpp"

#include <memory>
#include <vector>

namespace game {

class TutorialActionInstance;

/// Made with the location container it injects from (bound through a factory method).
class TutorialActionFactory {
public:
    explicit TutorialActionFactory(runtime::di::Container& container)
        : _container(container) {}

    void Inject(ITutorialAction& action);
    void Inject(const std::vector<std::shared_ptr<ITutorialAction>>& actions);
    void Inject(const TutorialActionInstance& action);

private:
    runtime::di::Container& _container;
};

class TutorialTriggerFactory {
public:
    explicit TutorialTriggerFactory(runtime::di::Container& container)
        : _container(container) {}

    void Inject(ITutorialTrigger& trigger);
    void Inject(const std::vector<std::shared_ptr<ITutorialTrigger>>& triggers);

private:
    runtime::di::Container& _container;
};

} // namespace game
