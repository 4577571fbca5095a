/*
 * Connects a button's click to an action that is looked up anew at each click.
 */
#include "game/mission_view/continuation/mediated_screen.hpp"

#include "engine/widgets/button.hpp"

namespace game {

runtime::Connection OnClick(engine::Button* button, std::function<void()>& action) {
    if (!button)
        return {};
    // The action is captured by reference, so it must outlive the connection; while it is empty,
    // clicks do nothing.
    return button->onClick.Subscribe([&action] {
        if (auto copy = action)
            copy();
    });
}

} // namespace game
