/*
 * Connects the pause button to the replaceable PauseClick handler when the view wakes.
 */
#include "game/mission_view/screens/mission_main_view.hpp"

#include "game/mission_view/screens/click_action.hpp"

namespace game {

void MissionMainView::Awake() {
    UIView::Awake();
    _pause = BindClick(_btPause.Get(), PauseClick);
}

} // namespace game
