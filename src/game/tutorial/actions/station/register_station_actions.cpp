/*
 * Binds the station action nodes to the type registry by name, after making sure that the base
 * classes they refer to are registered. The registered fields are the settings each node's
 * `CreateAction` copies into its action.
 */
#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "game/tutorial/actions/station/engine_fallbacks.hpp"
#include "game/tutorial/actions/station/station_actions.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterStationActionTypes(runtime::ModuleBuilder& m) {
    // Must stay first: every class below names `TutorialActionNode` as its base.
    EnsureActionNodeBases(m);
    m.Class<ProduceItemTutorialNode>("Game.Tutorial.Actions.ProduceItemTutorialNode")
        .Base<TutorialActionNode>()
        .Field("_stationId", &ProduceItemTutorialNode::_stationId)
        .Field("_timer", &ProduceItemTutorialNode::_timer)
        .Field("_item", &ProduceItemTutorialNode::_item)
        .Field("_waitForResult", &ProduceItemTutorialNode::_waitForResult);
    m.Class<WaterPlantsActionNode>("Game.Tutorial.Actions.WaterPlantsActionNode")
        .Base<TutorialActionNode>()
        .Field("_groupId", &WaterPlantsActionNode::_groupId)
        .Field("_timer", &WaterPlantsActionNode::_timer);
    m.Class<CollectItemActionNode>("Game.Tutorial.Actions.CollectItemActionNode")
        .Base<TutorialActionNode>()
        .Field("_stationId", &CollectItemActionNode::_stationId);
    // `_stationId` is the id of a station, although the action built from it stores the value as
    // `_itemId`.
    m.Class<TransferItemActionNode>("Game.Tutorial.Actions.TransferItemActionNode")
        .Base<TutorialActionNode>()
        .Field("_stationId", &TransferItemActionNode::_stationId);
    m.Class<RemoveItemWithIdNode>("Game.Tutorial.Actions.RemoveItemWithIdNode")
        .Base<TutorialActionNode>()
        .Field("_item", &RemoveItemWithIdNode::_item);
}

} // namespace game
