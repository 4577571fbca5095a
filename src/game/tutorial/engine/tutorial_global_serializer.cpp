/*
 * Copies tutorial progress between the game context and the saved global record. Saving reads the
 * components as they are; loading writes the passed list through ChangePassedSteps, then the flag
 * and the visible views. Temporarily passed steps are not written to the record.
 */
#include "game/tutorial/engine/tutorial_global_serializer.hpp"

#include "game/shell/api/ecs_contexts.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/engine/tutorial_progress_controller.hpp"

#include <algorithm>

namespace game {

// Turns numeric ids into text, so {3, 12} becomes {"3", "12"}. An absent list leaves the current
// ids alone, while a present but empty one replaces them with an empty list.
void TutorialGlobalData::SetLegacyStepsPassed(const std::optional<std::vector<std::int32_t>>& steps) {
    if (!steps)
        return;
    std::vector<std::string> ids;
    ids.reserve(steps->size());
    for (std::int32_t step : *steps)
        ids.push_back(std::to_string(step));
    PassedTutorialSteps = std::move(ids);
}

std::shared_ptr<TutorialGlobalData> TutorialGlobalSerializer::DoSerialize() {
    GameContext& game = _contexts.Game();
    auto data = std::make_shared<TutorialGlobalData>();
    if (auto* passed = game.Get<CPassedTutorialSteps>())
        data->PassedTutorialSteps = passed->ForeverPassed;
    data->TutorialPassed = game.Has<CTutorialPassed>();
    data->ViewAvailableShow = game.Get<CAvailableShowViews>(TutorialViewType::None);
    return data;
}

void TutorialGlobalSerializer::DoDeserialize(const TutorialGlobalData& data) {
    GameContext& game = _contexts.Game();
    ChangePassedSteps(game, [&data](CPassedTutorialSteps& passed) {
        // ChangePassedSteps still commits after this early return.
        if (!data.PassedTutorialSteps || data.PassedTutorialSteps->empty())
            return;
        auto& forever = passed.ForeverPassed;
        forever.clear();
        // The first of equal ids is kept: {"a", "b", "a"} loads as {"a", "b"}.
        for (const std::string& id : *data.PassedTutorialSteps)
            if (std::find(forever.begin(), forever.end(), id) == forever.end())
                forever.push_back(id);
    });
    game.SetFlag<CTutorialPassed>(data.TutorialPassed);
    game.Set<CAvailableShowViews>(data.ViewAvailableShow);
}

} // namespace game
