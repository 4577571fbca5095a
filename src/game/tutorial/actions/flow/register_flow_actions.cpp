/*
 * Registers the flow nodes with the type registry under fixed type and field names, tying those
 * names to the C++ members that CreateAction later reads.
 */
#include "game/tutorial/actions/flow/flow_actions.hpp"
#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterFlowActionTypes(runtime::ModuleBuilder& m) {
    using namespace tutorial;
    m.Class<WaitNode>("Game.Tutorial.Actions.WaitNode")
        .Base<TutorialActionNode>()
        .Field("_delaySec", &WaitNode::_delaySec);
    m.Class<WaitFramesNode>("Game.Tutorial.Actions.WaitFramesNode")
        .Base<TutorialActionNode>()
        .Field("_delayFrames", &WaitFramesNode::_delayFrames);
    m.Class<DebugLogNode>("Game.Tutorial.Actions.DebugLogNode")
        .Base<TutorialActionNode>()
        .Field("_message", &DebugLogNode::_message);
    // Has no fields of its own; it is registered ahead of the two composites because both name it
    // as their base.
    m.Class<CompositeActionNode>("Game.Tutorial.Actions.CompositeActionNode").Base<TutorialActionNode>();
    m.Class<ParallelActionsNode>("Game.Tutorial.Actions.ParallelActionsNode").Base<CompositeActionNode>();
    m.Class<AnyOfActionsNode>("Game.Tutorial.Actions.AnyOfActionsNode").Base<CompositeActionNode>();
}

} // namespace game
