/*
 * Translates the requests of the mission's lifecycle into calls on the screen manager, one window
 * type per request. Completion and booster effects take another way: they go to the heads-up
 * display's mediator, if there is one. The pause window's give-up is forwarded to the mission
 * controller. Neither adapter keeps state of its own, so the answers come from the manager at the
 * time of the call.
 */
#include "game/mission/module/mission_screens_adapter.hpp"

#include "game/location/api/location_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/screens/mission_goals_screen.hpp"
#include "game/mission_view/screens/mission_lose_screen.hpp"
#include "game/mission_view/screens/mission_main_mediator.hpp"
#include "game/mission_view/screens/mission_pause_screen.hpp"
#include "game/mission_view/screens/mission_screen.hpp"
#include "game/mission_view/screens/mission_win_screen.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

namespace Screens = ui::ScreenManagerExtensions;

MissionScreensAdapter::MissionScreensAdapter(ui::IScreenManager& screens, runtime::di::Container& container)
    : _screens(screens)
    , _container(container) {}

runtime::Task<> MissionScreensAdapter::ShowHudAsync() {
    return Screens::ShowAsync<MissionScreen>(_screens);
}

// False while any other window covers the display, even though it is still shown below.
bool MissionScreensAdapter::IsHudOnTop() const {
    return Screens::IsOnTop<MissionScreen>(_screens);
}

runtime::Task<> MissionScreensAdapter::HideHudAsync() {
    return Screens::HideAsync<MissionScreen>(_screens);
}

runtime::Task<> MissionScreensAdapter::ShowGoalsAndWaitAsync() {
    return Screens::ShowAndWaitAsync<MissionGoalsScreen>(_screens);
}

runtime::Task<> MissionScreensAdapter::ShowWinAndWaitAsync(std::shared_ptr<EndMissionInfo> info) {
    // Checked first because the window's arguments are built from the dereferenced `info`. The
    // exception leaves the call directly, not through the task.
    if (!info)
        throw runtime::ArgumentNullException("info");
    return Screens::ShowAndWaitAsync<MissionWinScreen>(_screens,
                                                       std::make_shared<MissionWinScreenArgs>(*info));
}

runtime::Task<> MissionScreensAdapter::ShowLoseAndWaitAsync() {
    return Screens::ShowAndWaitAsync<MissionLoseScreen>(_screens);
}

// Searches the whole stack, so a pause window under another window still counts.
bool MissionScreensAdapter::IsPauseShown() const {
    return Screens::IsInStack<MissionPauseScreen>(_screens);
}

// Returns without waiting for the window to appear.
void MissionScreensAdapter::ShowPause() {
    (void)Screens::ShowAsync<MissionPauseScreen>(_screens); // the manager's (the application's)
}

runtime::Task<> MissionScreensAdapter::HideDownToHudAsync() {
    return Screens::HideAllScreensAsync<MissionScreen>(_screens);
}

// The mediator is looked up on each call and not kept. When none can be resolved, the request does
// nothing, so callers need not check whether the display exists.
void MissionScreensAdapter::EnableMissionCompletionVfx() {
    if (auto hud = _container.TryResolve<MissionMainMediator>())
        hud->EnableMissionCompletionVfx();
}

void MissionScreensAdapter::DisableMissionCompletionVfx() {
    if (auto hud = _container.TryResolve<MissionMainMediator>())
        hud->DisableMissionCompletionVfx();
}

void MissionScreensAdapter::StopBoosterVfx() {
    if (auto hud = _container.TryResolve<MissionMainMediator>())
        hud->StopBoosterVfx();
}

runtime::Task<> MissionFailAdapter::FailMissionAsync() {
    return _controller.FailMissionAsync();
}

} // namespace game
