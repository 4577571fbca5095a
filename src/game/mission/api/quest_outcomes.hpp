// What completing a goal does to the mission, and the three decision counters the end decision reads:
// `CQuestsLeftToCompleteMission` (winning goals still open), `CQuestsLeftToEndMission` and
// `CQuestsLeftToFailMission` (at or below 0: the mission ends, or fails).
#pragma once

#include <optional>
#include <vector>

namespace game {

class IQuest;
class IReward;
class MissionContext;

/// The three marker rewards of goals.
enum class QuestOutcome {
    Complete, ///< `MissionCompleteReward`: must be completed to win
    Fail,     ///< `MissionFailedReward`: fails the mission
    End,      ///< `MissionEndReward`: ends the mission
};

namespace QuestOutcomes {

/// The outcome a reward stands for; none for no reward or another kind.
std::optional<QuestOutcome> Of(const IReward* reward);

/// The decision counters of a mission's start: the number of winning goals, and 1 for ending and for
/// failing whatever the number of such goals (the first such goal decides).
void SetInitialCounters(MissionContext& mission, const std::vector<IQuest*>& quests);

/// A continuation: opens again every goal of that outcome and puts its counter back at 1 (`Complete`
/// has no counter to reset and is refused with an `ArgumentException`). A reopened goal completes
/// again at the next report that meets its target.
void Reopen(MissionContext& mission, const std::vector<IQuest*>& quests, QuestOutcome outcome);

} // namespace QuestOutcomes

} // namespace game
