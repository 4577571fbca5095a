// The passed-step bookkeeping on the game context of the application's contexts.
#pragma once

#include "game/tutorial/api/tutorial_progress.hpp"
#include "runtime/di/inject.hpp"

#include <functional>

namespace game {

class GameContext;
class IEcsContexts;
struct CPassedTutorialSteps;

/// Takes the passed lists (created empty when absent), hands them to `change` and raises one
/// modification event on their carrier, also when `change` throws (the failure then goes on).
void ChangePassedSteps(GameContext& game, const std::function<void(CPassedTutorialSteps&)>& change);

class TutorialProgressController final : public ITutorialProgressController {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    explicit TutorialProgressController(IEcsContexts& contexts)
        : _contexts(contexts) {}

    bool IsTutorialPassed() override;
    void ResetTemporarySteps() override;
    void PassStep(const std::string& id, bool temporary) override;
    bool IsStepPassed(std::string_view stepId) override;

private:
    IEcsContexts& _contexts;
};

} // namespace game
