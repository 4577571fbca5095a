// The goals a mission window lists: the mission's goals without the kinds shown apart (the time and
// customer limits), in the order of their kinds; goals of one kind keep the table's order.
#pragma once

#include "game/mission/api/quest_model.hpp"

#include <vector>

namespace game {

class IMissionData;

std::vector<IQuest*> ListedGoals(const IMissionData& mission);
/// The same, ordered, from any list of goals.
std::vector<IQuest*> ListedGoals(std::vector<IQuest*> goals);

} // namespace game
