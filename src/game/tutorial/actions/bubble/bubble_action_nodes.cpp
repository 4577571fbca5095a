/*
 * Turns the settings held by tutorial nodes into runnable actions. Each call makes a separate
 * action with its own copies, so a later change to the node does not reach it.
 */
#include "game/tutorial/actions/bubble/bubble_action_nodes.hpp"

#include "game/tutorial/actions/bubble/bubble_actions.hpp"

namespace game {

std::shared_ptr<ITutorialAction> ShowTextNode::CreateAction() const {
    std::vector<std::string> terms;
    terms.reserve(_terms.size());
    // The action takes plain strings, so each term is unwrapped here; translation waits until the
    // text is shown.
    for (const TermInfo& term : _terms)
        terms.push_back(term.text);
    // The show flag goes before the hide flag; both are bools, so a swap would still compile.
    return std::make_shared<Tutorial::ShowText>(_textOptions, _x, _y, _isMirrored, _charName,
                                                std::move(terms), _showShading, _hideShading);
}

std::shared_ptr<ITutorialAction> HideTextNode::CreateAction() const {
    return std::make_shared<Tutorial::HideText>();
}

std::shared_ptr<ITutorialAction> LockScreenNode::CreateAction() const {
    return std::make_shared<Tutorial::LockScreen>(_lock);
}

std::shared_ptr<ITutorialAction> HideShadingNode::CreateAction() const {
    return std::make_shared<Tutorial::HideShadingTutorialAction>();
}

} // namespace game
