/*
 * Pairs string names with C++ types and member pointers so the pointing nodes and their shading
 * settings can be described to the type registry. The strings are separate literals, so renaming a
 * C++ member leaves its registered name unchanged. Each node names TutorialActionNode as its base,
 * while ShadingData stands alone as a plain group of values.
 */
#include "game/tutorial/actions/pointing/pointing_action_nodes.hpp"
#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterPointingActionTypes(runtime::ModuleBuilder& m) {
    m.Class<ShadingData>("Game.Tutorial.Actions.ShadingData")
        .Field("_overrideShading", &ShadingData::_overrideShading)
        .Field("_x", &ShadingData::_x)
        .Field("_y", &ShadingData::_y)
        .Field("_radius", &ShadingData::_radius);
    m.Class<ShowUIArrowNode>("Game.Tutorial.Actions.ShowUIArrowNode")
        .Base<TutorialActionNode>()
        .Field("_tutorialButton", &ShowUIArrowNode::_tutorialButton)
        .Field("_direction", &ShowUIArrowNode::_direction);
    // Has no fields of its own, as the action behind it takes no settings and only fades the arrow
    // out.
    m.Class<HideUIArrowNode>("Game.Tutorial.Actions.HideUIArrowNode").Base<TutorialActionNode>();
    m.Class<ShowStationArrowNode>("Game.Tutorial.Actions.ShowStationArrowNode")
        .Base<TutorialActionNode>()
        .Field("_direction", &ShowStationArrowNode::_direction)
        .Field("_stationId", &ShowStationArrowNode::_stationId)
        .Field("_isChildObject", &ShowStationArrowNode::_isChildObject)
        .Field("_tutorialButton", &ShowStationArrowNode::_tutorialButton);
    using C = ClickOnButtonNode;
    // The arrow is described by two fields here, _showArrow and _direction, whereas ClickOnButton
    // takes a single optional direction in which an empty value means no arrow.
    m.Class<C>("Game.Tutorial.Actions.ClickOnButtonNode")
        .Base<TutorialActionNode>()
        .Field("_noClick", &C::_noClick)
        .Field("_tutorialButton", &C::_tutorialButton)
        .Field("_id", &C::_id)
        .Field("_showShading", &C::_showShading)
        .Field("_misclickShading", &C::_misclickShading)
        .Field("_overrideShading", &C::_overrideShading)
        .Field("_x", &C::_x)
        .Field("_y", &C::_y)
        .Field("_sizeMult", &C::_sizeMult)
        .Field("_showArrow", &C::_showArrow)
        .Field("_direction", &C::_direction)
        .Field("_executeAfterStep", &C::_executeAfterStep);
    using S = StationClickActionNode;
    // Unlike the button node, which lists its spotlight values one by one, this node carries them
    // together in _shadingData.
    m.Class<S>("Game.Tutorial.Actions.StationClickActionNode")
        .Base<TutorialActionNode>()
        .Field("_noClick", &S::_noClick)
        .Field("_stationId", &S::_stationId)
        .Field("_showShading", &S::_showShading)
        .Field("_misclickShading", &S::_misclickShading)
        .Field("_showArrow", &S::_showArrow)
        .Field("_unpauseGame", &S::_unpauseGame)
        .Field("_shadingData", &S::_shadingData);
}

} // namespace game
