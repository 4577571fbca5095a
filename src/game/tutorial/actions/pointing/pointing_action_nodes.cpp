/*
 * Turns each pointing node into a fresh action that holds copies of its settings, so later changes
 * to a node do not reach actions already made.
 */
#include "game/tutorial/actions/pointing/pointing_action_nodes.hpp"

#include "game/tutorial/actions/pointing/pointing_actions.hpp"

namespace game {

std::shared_ptr<ITutorialAction> ShowUIArrowNode::CreateAction() const {
    return std::make_shared<Tutorial::ShowUIArrow>(_tutorialButton, _direction);
}

std::shared_ptr<ITutorialAction> HideUIArrowNode::CreateAction() const {
    return std::make_shared<Tutorial::HideUIArrow>();
}

std::shared_ptr<ITutorialAction> ShowStationArrowNode::CreateAction() const {
    return std::make_shared<Tutorial::ShowStationArrowAction>(_stationId, _direction, _isChildObject,
                                                              _tutorialButton);
}

std::shared_ptr<ITutorialAction> ClickOnButtonNode::CreateAction() const {
    // Without `_showArrow` the direction is dropped and no arrow is passed; an id with empty text
    // likewise becomes "no id". The neighbouring flags share one type, so a swapped pair would
    // still compile: their order must follow the constructor's.
    return std::make_shared<Tutorial::ClickOnButton>(
        _tutorialButton, _showArrow ? std::optional<TutorialArrowDirection>(_direction) : std::nullopt,
        _showShading, _overrideShading, _executeAfterStep, _misclickShading, _x, _y, _sizeMult, _noClick,
        _id.ToString().empty() ? std::nullopt : std::optional<app::DbEntityId>(_id));
}

std::shared_ptr<ITutorialAction> StationClickActionNode::CreateAction() const {
    return std::make_shared<Tutorial::StationClickAction>(_stationId, _showArrow, _unpauseGame, _showShading,
                                                          _misclickShading, _shadingData, _noClick);
}

} // namespace game
