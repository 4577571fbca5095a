/*
 * Registers the mission-state nodes and their designer settings with the type registry. The field
 * names passed as strings match the members that each node's CreateAction reads.
 */
#include "game/tutorial/actions/mission_state/mission_state_actions.hpp"
#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "game/tutorial/actions/station/engine_fallbacks.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterMissionStateActionTypes(runtime::ModuleBuilder& m) {
    // Comes first because every class below names TutorialActionNode as its base.
    EnsureActionNodeBases(m);
    // Registers the node and not the action: actions are made from it by CreateAction and get
    // their mission context through Inject, so no runtime state appears among the fields.
    m.Class<SetTimersTutorialActionNode>("Game.Tutorial.Actions.SetTimersTutorialActionNode")
        .Base<TutorialActionNode>()
        .Field("_isCustomTimer", &SetTimersTutorialActionNode::_isCustomTimer)
        .Field("_timer", &SetTimersTutorialActionNode::_timer)
        .Field("_groupId", &SetTimersTutorialActionNode::_groupId);
    m.Class<AwaitClientsTutorialNode>("Game.Tutorial.Actions.AwaitClientsTutorialNode")
        .Base<TutorialActionNode>()
        .Field("_clientCount", &AwaitClientsTutorialNode::_clientCount);
    m.Class<CustomerStateActionNode>("Game.Tutorial.Actions.CustomerStateActionNode")
        .Base<TutorialActionNode>()
        .Field("_enabled", &CustomerStateActionNode::_enabled);
    m.Class<PauseGameActionNode>("Game.Tutorial.Actions.PauseGameActionNode")
        .Base<TutorialActionNode>()
        .Field("_isPaused", &PauseGameActionNode::_isPaused);
    m.Class<MissionTimerActiveNode>("Game.Tutorial.Actions.MissionTimerActiveNode")
        .Base<TutorialActionNode>()
        .Field("_isActive", &MissionTimerActiveNode::_isActive);
    // No fields, because winning takes no settings.
    m.Class<WinMissionNode>("Game.Tutorial.Actions.WinMissionNode").Base<TutorialActionNode>();
}

} // namespace game
