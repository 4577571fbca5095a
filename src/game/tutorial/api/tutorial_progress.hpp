// Passed-step bookkeeping on the game context. The only writer of `CPassedTutorialSteps`: every change
// goes through the context's change scope, so exactly one modification event is raised on its carrier
// (also when the change fails half-way).
#pragma once

#include <string>
#include <string_view>

namespace game {

class ITutorialProgressController {
public:
    virtual ~ITutorialProgressController() = default;
    /// The game context has `CTutorialPassed`.
    virtual bool IsTutorialPassed() = 0;
    /// Empties the temporary list (creating the component when absent).
    virtual void ResetTemporarySteps() = 0;
    /// Nothing when the id is already passed in either list; otherwise appends it to the temporary
    /// list when `temporary`, else to the forever list.
    virtual void PassStep(const std::string& id, bool temporary) = 0;
    /// False without the component.
    virtual bool IsStepPassed(std::string_view stepId) = 0;
};

} // namespace game
