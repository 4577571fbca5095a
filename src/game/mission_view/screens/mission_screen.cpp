/*
 * Joins the two heads-up display mediators into one screen that shows and hides them together.
 */
#include "game/mission_view/screens/mission_screen.hpp"

#include "game/mission_view/screens/mission_main_mediator.hpp"
#include "game/mission_view/screens/quests_mediator.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/when_all.hpp"

namespace game {

MissionScreen::MissionScreen(std::shared_ptr<MissionMainMediator> main,
                             std::shared_ptr<QuestsMediator> quests)
    : _main(std::move(main))
    , _quests(std::move(quests)) {
    // Tests the members, because the parameters have already been moved from.
    if (!_main || !_quests)
        throw runtime::ArgumentNullException("mediator");
}

runtime::Task<> MissionScreen::ShowAsync() {
    // C++ leaves the order of these two calls open, so neither mediator may count on the other
    // having started.
    return runtime::WhenAll(_main->ShowAsync(), _quests->ShowAsync());
}

runtime::Task<> MissionScreen::HideAsync() {
    return runtime::WhenAll(_main->HideAsync(), _quests->HideAsync());
}

} // namespace game
