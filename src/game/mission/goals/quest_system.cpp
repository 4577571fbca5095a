/*
 * Runs the mission's goals and turns each completion into a lower decision counter. `Initialize`
 * takes the goals from the mission data, starts them and subscribes `OnQuestCompleted`; `TearDown`
 * disconnects and disposes that same list. `_quests` holds plain pointers, so the goals must
 * outlive the run.
 */
#include "game/mission/goals/quest_system.hpp"

#include "game/economy/api/finance_contracts.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/api/quest_outcomes.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

QuestSystem::QuestSystem(MissionContext& mission, IMissionData& missionData, GameContext& game)
    : _mission(mission)
    , _missionData(missionData)
    , _game(game) {}

QuestSystem::~QuestSystem() = default;

void QuestSystem::Initialize() {
    // Drops the handlers of an earlier start, so a completion isn't counted twice.
    _connections.Clear();
    _quests = _missionData.Rows<IQuest>();
    const std::vector<IQuest*> quests = _quests; // a handler may start the next mission's goals
    for (IQuest* quest : quests) {
        (void)quest->Initialize(_mission, _game); // a goal's start ends within the call
        _connections +=
            quest->OnCompleted().Subscribe([this](IQuest& completed) { OnQuestCompleted(completed); });
    }
}

void QuestSystem::TearDown() {
    _connections.Clear();
    // The list is taken out before any goal is disposed, so a repeated tear-down finds nothing
    // left to dispose.
    const std::vector<IQuest*> quests = std::move(_quests);
    _quests.clear();
    for (IQuest* quest : quests)
        quest->Dispose();
}

void QuestSystem::OnQuestCompleted(IQuest& quest) {
    const IReward* reward = quest.Reward().get();
    const auto outcome = QuestOutcomes::Of(reward);
    // Thrown before any counter changes. A null reward leaves the name in the message empty.
    if (!outcome)
        throw runtime::NotSupportedException((reward ? reward->ToString() : std::string()) +
                                             " is not one of the supported types: MissionCompleteReward," +
                                             " MissionFailedReward, MissionEndReward");
    switch (*outcome) {
    case QuestOutcome::Complete:
        _mission.Change<CQuestsLeftToCompleteMission>(-1);
        break;
    case QuestOutcome::Fail:
        // The counter starts at 1, so a first failing goal brings it to 0 and a second to -1.
        _mission.Change<CQuestsLeftToFailMission>(-1);
        break;
    case QuestOutcome::End:
        _mission.Change<CQuestsLeftToEndMission>(-1);
        break;
    }
}

} // namespace game
