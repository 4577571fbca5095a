/*
 * Binds the screen action nodes, and the window enum one of them uses, to the type registry by
 * name. Each field name is tied to the node member that `CreateAction` later reads to build its
 * action.
 */
#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "game/tutorial/actions/screen/screen_actions.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterScreenActionTypes(runtime::ModuleBuilder& m) {
    using namespace tutorial;
    // Registered ahead of `UIWindowActionNode`, whose `_type` field has this enum type. Only the
    // value 1 gets a name; a node whose `_type` was never set holds 0, which has none.
    m.Enum<UIWindowActionNode::WindowType>("Game.Tutorial.Actions.UIWindowActionNode+WindowType")
        .Value("Upgrades", UIWindowActionNode::WindowType::Upgrades);
    m.Class<ChangeUIVisibilityNode>("Game.Tutorial.Actions.ChangeUIVisibilityNode")
        .Base<TutorialActionNode>()
        .Field("_allUi", &ChangeUIVisibilityNode::_allUi)
        .Field("_viewAvailableShowType", &ChangeUIVisibilityNode::_viewAvailableShowType)
        .Field("_isVisible", &ChangeUIVisibilityNode::_isVisible);
    m.Class<UIWindowActionNode>("Game.Tutorial.Actions.UIWindowActionNode")
        .Base<TutorialActionNode>()
        .Field("_type", &UIWindowActionNode::_type)
        .Field("_open", &UIWindowActionNode::_open);
    m.Class<ShowDialogNode>("Game.Tutorial.Actions.ShowDialogNode")
        .Base<TutorialActionNode>()
        .Field("_dialogId", &ShowDialogNode::_dialogId);
    m.Class<ShowBlackScreenNode>("Game.Tutorial.Actions.ShowBlackScreenNode")
        .Base<TutorialActionNode>()
        .Field("_term", &ShowBlackScreenNode::_term);
    m.Class<HideUpgradePanelNode>("Game.Tutorial.Actions.HideUpgradePanelNode").Base<TutorialActionNode>();
}

} // namespace game
