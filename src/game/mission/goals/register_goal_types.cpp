/*
 * Binds `QuestSystem` to the string name that wiring depends on, so keep the name stable.
 */
#include "game/mission/goals/register_goal_types.hpp"

#include "game/mission/goals/quest_system.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterGoalTypes(runtime::ModuleBuilder& m) {
    m.Class<QuestSystem>("Game.Mission.Quests.QuestSystem");
}

} // namespace game
