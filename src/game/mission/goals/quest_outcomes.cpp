/*
 * Maps a goal's reward to the way it decides the mission, and sets the counters of goals still
 * needed for each outcome. `Of` is the single place where the mapping is made; the other two
 * functions use it to pick their goals.
 */
#include "game/mission/api/quest_outcomes.hpp"

#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/game_contexts.hpp"

#include <algorithm>

namespace game::QuestOutcomes {

// A null reward fails all three casts and gives no outcome, just like a reward of another class.
std::optional<QuestOutcome> Of(const IReward* reward) {
    if (dynamic_cast<const MissionCompleteReward*>(reward))
        return QuestOutcome::Complete;
    if (dynamic_cast<const MissionFailedReward*>(reward))
        return QuestOutcome::Fail;
    if (dynamic_cast<const MissionEndReward*>(reward))
        return QuestOutcome::End;
    return std::nullopt;
}

void SetInitialCounters(MissionContext& mission, const std::vector<IQuest*>& quests) {
    const auto winning = std::ranges::count_if(quests, [](const IQuest* quest) {
        return quest && Of(quest->Reward().get()) == QuestOutcome::Complete;
    });
    // Winning takes all the winning goals, while one goal is enough to end or fail: three winning
    // goals give 3, 1 and 1.
    mission.Set<CQuestsLeftToCompleteMission>(static_cast<int>(winning));
    mission.Set<CQuestsLeftToEndMission>(1);
    mission.Set<CQuestsLeftToFailMission>(1);
}

void Reopen(MissionContext& mission, const std::vector<IQuest*>& quests, QuestOutcome outcome) {
    if (outcome == QuestOutcome::Complete)
        throw runtime::ArgumentException("Only ending and failing goals are reopened", "outcome");
    for (IQuest* quest : quests)
        if (quest && Of(quest->Reward().get()) == outcome)
            quest->SetIncomplete();
    // Set rather than raised, so a counter that several goals had lowered to -1 also returns to 1.
    if (outcome == QuestOutcome::End)
        mission.Set<CQuestsLeftToEndMission>(1);
    else
        mission.Set<CQuestsLeftToFailMission>(1);
}

} // namespace game::QuestOutcomes
