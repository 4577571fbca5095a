/*
 * Keeps two lists of passed step ids on the game context, one permanent and one temporary, and
 * answers whether a step is in either. Changes go through ChangePassedSteps, which fetches or
 * creates the component, runs the change and commits it; lookups only read and create nothing.
 */
#include "game/tutorial/engine/tutorial_progress_controller.hpp"

#include "game/shell/api/ecs_contexts.hpp"
#include "game/tutorial/api/tutorial_components.hpp"

#include <algorithm>

namespace game {

CPassedTutorialSteps::CPassedTutorialSteps() {
    // Room for 32 ids spares early reallocations; it is not a limit.
    ForeverPassed.reserve(32);
    TemporaryPassed.reserve(32);
}

void CPassedTutorialSteps::Reset() {
    ForeverPassed.clear();
    TemporaryPassed.clear();
}

bool CPassedTutorialSteps::IsPassed(std::string_view id) const {
    auto has = [id](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    return has(ForeverPassed) || has(TemporaryPassed);
}

void ChangePassedSteps(GameContext& game, const std::function<void(CPassedTutorialSteps&)>& change) {
    auto& passed = game.Add<CPassedTutorialSteps>(true);
    try {
        change(passed);
    } catch (...) {
        // The change may have altered the lists before it threw, so they are committed here too.
        game.CommitChanges<CPassedTutorialSteps>();
        throw;
    }
    game.CommitChanges<CPassedTutorialSteps>();
}

bool TutorialProgressController::IsTutorialPassed() {
    return _contexts.Game().Has<CTutorialPassed>();
}

void TutorialProgressController::ResetTemporarySteps() {
    ChangePassedSteps(_contexts.Game(), [](CPassedTutorialSteps& passed) { passed.TemporaryPassed.clear(); });
}

void TutorialProgressController::PassStep(const std::string& id, bool temporary) {
    ChangePassedSteps(_contexts.Game(), [&id, temporary](CPassedTutorialSteps& passed) {
        // Both lists are searched first, so this method adds no id that either one already holds.
        if (!passed.IsPassed(id))
            (temporary ? passed.TemporaryPassed : passed.ForeverPassed).push_back(id);
    });
}

bool TutorialProgressController::IsStepPassed(std::string_view stepId) {
    auto* passed = _contexts.Game().Get<CPassedTutorialSteps>();
    return passed && passed->IsPassed(stepId);
}

} // namespace game
