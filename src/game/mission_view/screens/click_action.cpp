/*
 * Connects buttons to actions held elsewhere: the subscription captures a reference, so a click
 * runs whatever action is set then.
 */
#include "game/mission_view/screens/click_action.hpp"

#include "engine/widgets/button.hpp"

namespace game {

void RunAction(const ClickAction& action) {
    if (auto copy = action)
        copy();
}

runtime::Connection BindClick(engine::Button* button, const ClickAction& action) {
    if (!button)
        return {};
    return button->onClick.Subscribe([&action] { RunAction(action); });
}

} // namespace game
