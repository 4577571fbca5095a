/*
 * Describes the tutorial document's nodes, links and chapters to the type registry, so that its
 * JSON can be read into typed objects. Each node class names its parent through Base, and the
 * chains end at TutorialNode, which holds the shared key and the converter that picks the concrete
 * class. Every base is registered before the classes that name it. The name strings are separate
 * from the C++ members: renaming a member leaves the registered name as it was.
 */
#include "foundation/json/abstract_converter.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"
#include "game/tutorial/engine/tutorial_trigger_nodes.hpp"
#include "game/tutorial/tutorial_module.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterTutorialEngineTypes(runtime::ModuleBuilder& m) {
    // Document nodes are read from {"t", "v"} envelopes keyed by the last two parts of the class name
    // ("Actions.WaitNode", "Triggers.GameStartNode", "Steps.TutorialStepNode").
    m.Class<TutorialNode>("Game.Tutorial.TutorialNode")
        .Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::DefaultAbstractConverter<TutorialNode>>())
        .Field("_key", &TutorialNode::_key);
    // The three kinds add no fields of their own; they separate actions, triggers and conditions
    // in the type tree.
    m.Class<TutorialActionNode>("Game.Tutorial.TutorialActionNode").Base<TutorialNode>();
    m.Class<TutorialTriggerNode>("Game.Tutorial.TutorialTriggerNode").Base<TutorialNode>();
    m.Class<BaseTutorialConditionNode>("Game.Tutorial.BaseTutorialConditionNode").Base<TutorialNode>();
    // A plain pair with no base, so it needs no type envelope of the kind the nodes use.
    m.Struct<TutorialLink>("Game.Tutorial.TutorialLink")
        .Field("From", &TutorialLink::From)
        .Field("To", &TutorialLink::To);
    m.Class<TutorialChapter>("Game.Tutorial.TutorialChapter")
        .Field("_name", &TutorialChapter::_name)
        .Field("_nodes", &TutorialChapter::_nodes)
        .Field("_links", &TutorialChapter::_links);
    m.Class<TutorialConfig>("Game.Tutorial.TutorialConfig").Field("_chapters", &TutorialConfig::_chapters);

    // Registered straight under TutorialNode, since a step is neither an action, a trigger nor a
    // condition.
    m.Class<TutorialStepNode>("Game.Tutorial.Steps.TutorialStepNode")
        .Base<TutorialNode>()
        .Field("id", &TutorialStepNode::id)
        .Field("_tutorial", &TutorialStepNode::_tutorial)
        .Field("_neverCompleted", &TutorialStepNode::_neverCompleted)
        .Field("_autoRestart", &TutorialStepNode::_autoRestart);

    m.Enum<TutorialLocationName>("Game.Tutorial.TutorialLocationName")
        .Value("Location01", TutorialLocationName::Location01)
        .Value("Location02", TutorialLocationName::Location02)
        .Value("Location03", TutorialLocationName::Location03);
    m.Class<GameStartNode>("Game.Tutorial.Triggers.GameStartNode").Base<TutorialTriggerNode>();
    m.Class<StepCompletedNode>("Game.Tutorial.Triggers.StepCompletedNode")
        .Base<TutorialTriggerNode>()
        .Field("_id", &StepCompletedNode::_id);
    // This node and the next two register no fields, so beyond the type name the document gives
    // them just the inherited key.
    m.Class<AllNode>("Game.Tutorial.Triggers.AllNode").Base<TutorialTriggerNode>();
    m.Class<SequenceNode>("Game.Tutorial.Triggers.SequenceNode").Base<TutorialTriggerNode>();
    m.Class<AnyOfNode>("Game.Tutorial.Triggers.AnyOfNode").Base<TutorialTriggerNode>();
    // Serves as the base of the next three nodes, which inherit its four place fields.
    m.Class<TutorialPlaceNode>("Game.Tutorial.Triggers.TutorialPlaceNode")
        .Base<TutorialTriggerNode>()
        .Field("_anyLocation", &TutorialPlaceNode::_anyLocation)
        .Field("_locationName", &TutorialPlaceNode::_locationName)
        .Field("_anyMission", &TutorialPlaceNode::_anyMission)
        .Field("_missionIndex", &TutorialPlaceNode::_missionIndex);
    m.Class<LocationStartedNode>("Game.Tutorial.Triggers.LocationStartedNode").Base<TutorialPlaceNode>();
    m.Class<MissionStartedNode>("Game.Tutorial.Triggers.MissionStartedNode").Base<TutorialPlaceNode>();
    // Reads six fields in all: the key from TutorialNode, four from TutorialPlaceNode and its own
    // screen type.
    m.Class<ScreenDisplayedNode>("Game.Tutorial.Triggers.ScreenDisplayedNode")
        .Base<TutorialPlaceNode>()
        .Field("_screenType", &ScreenDisplayedNode::_screenType);
    m.Class<WaitForClientNode>("Game.Tutorial.Triggers.WaitForClientNode")
        .Base<TutorialTriggerNode>()
        .Field("_item", &WaitForClientNode::_item);
    // Conditions hang under their own base, not the trigger one. By the envelope rule above, this
    // node's key is "Conditions.LocationTutorialConditionNode".
    m.Class<LocationTutorialConditionNode>("Game.Tutorial.Conditions.LocationTutorialConditionNode")
        .Base<BaseTutorialConditionNode>()
        .Field("_locationId", &LocationTutorialConditionNode::_locationId);
    m.Class<MissionTutorialConditionNode>("Game.Tutorial.Conditions.MissionTutorialConditionNode")
        .Base<BaseTutorialConditionNode>()
        .Field("_missionNumber", &MissionTutorialConditionNode::_missionNumber);
}

} // namespace game
