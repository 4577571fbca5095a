/*
 * Filters and orders goals for display; the mission overload passes its rows to the one that does
 * the work.
 */
#include "game/mission_view/screens/goal_lists.hpp"

#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"

#include <algorithm>

namespace game {

std::vector<IQuest*> ListedGoals(std::vector<IQuest*> goals) {
    std::erase_if(goals, [](IQuest* goal) {
        return !goal || QuestViewTypeExtensions::IsExceptionForUI(goal->QuestView());
    });
    // Null goals must be gone by now, since the comparison dereferences both sides unchecked.
    std::stable_sort(goals.begin(), goals.end(), [](IQuest* a, IQuest* b) {
        return QuestViewTypeExtensions::ToSortOrder(a->QuestView()) <
               QuestViewTypeExtensions::ToSortOrder(b->QuestView());
    });
    return goals;
}

std::vector<IQuest*> ListedGoals(const IMissionData& mission) {
    return ListedGoals(mission.Rows<IQuest>());
}

} // namespace game
