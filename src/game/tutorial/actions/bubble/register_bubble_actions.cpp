/*
 * Describes the bubble action nodes to the type registry, along with the enum and the struct that
 * their fields use.
 */
#include "game/tutorial/actions/bubble/bubble_action_nodes.hpp"
#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterBubbleActionTypes(runtime::ModuleBuilder& m) {
    // This enum and TermInfo are registered ahead of ShowTextNode, whose _textOptions and _terms
    // are made of them.
    m.Enum<ShowTextOptions>("Game.Tutorial.Actions.ShowTextNode.ShowTextOptions")
        .Value("None", ShowTextOptions::None)
        .Value("TapToContinue", ShowTextOptions::TapToContinue)
        .Value("OkToContinue", ShowTextOptions::OkToContinue);
    m.Class<ShowTextNode::TermInfo>("Game.Tutorial.Actions.ShowTextNode.TermInfo")
        .Field("text", &ShowTextNode::TermInfo::text);
    // These are the settings CreateAction copies into the action. A new one has to be added to the
    // node, to this list and to that call; a field that is not set keeps its default, such as 0.5
    // for _x.
    m.Class<ShowTextNode>("Game.Tutorial.Actions.ShowTextNode")
        .Base<TutorialActionNode>()
        .Field("_textOptions", &ShowTextNode::_textOptions)
        .Field("_hideShading", &ShowTextNode::_hideShading)
        .Field("_showShading", &ShowTextNode::_showShading)
        .Field("_x", &ShowTextNode::_x)
        .Field("_y", &ShowTextNode::_y)
        .Field("_isMirrored", &ShowTextNode::_isMirrored)
        .Field("_terms", &ShowTextNode::_terms)
        .Field("_charName", &ShowTextNode::_charName);
    m.Class<HideTextNode>("Game.Tutorial.Actions.HideTextNode").Base<TutorialActionNode>();
    // _lock defaults to false, so a node without a value for it releases the overlay instead of
    // locking it.
    m.Class<LockScreenNode>("Game.Tutorial.Actions.LockScreenNode")
        .Base<TutorialActionNode>()
        .Field("_lock", &LockScreenNode::_lock);
    m.Class<HideShadingNode>("Game.Tutorial.Actions.HideShadingNode").Base<TutorialActionNode>();
}

} // namespace game
