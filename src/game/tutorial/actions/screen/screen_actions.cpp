/*
 * Runs the tutorial steps that show or hide interface parts, open or close the upgrade shop, and
 * play a dialog or a black screen. A node's `CreateAction` copies its settings into an action,
 * `Inject` then looks up the services, and `ExecuteAsync` does the work, so injection must come
 * before execution. Lookups may leave a pointer null; that is reported as an exception only when
 * the action runs.
 */
#include "game/tutorial/actions/screen/screen_actions.hpp"

#include "game/location/api/location_screen.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/tutorial/api/tutorial_black_screen.hpp"
#include "game/tutorial/api/tutorial_dialog_screen.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game::tutorial {

// `_all` makes execution use the full mask, so `_viewAvailableShowType` keeps its `None` default
// and is not read.
ChangeUIVisibility::ChangeUIVisibility(bool isVisible)
    : _isVisible(isVisible)
    , _all(true) {}

ChangeUIVisibility::ChangeUIVisibility(TutorialViewType viewAvailableShowType, bool isVisible)
    : _viewAvailableShowType(viewAvailableShowType)
    , _isVisible(isVisible) {}

void ChangeUIVisibility::Inject(runtime::di::Container& container) {
    _game = container.TryResolve<GameContext>().get();
    _frames = container.TryResolve<runtime::FrameScheduler>().get();
}

runtime::Task<> ChangeUIVisibility::ExecuteAsync() {
    if (!_game || !_frames)
        throw runtime::InvalidOperationException("[Tutorial] ChangeUIVisibility without its services");
    const TutorialViewType parts = _all ? AllTutorialViews : _viewAvailableShowType;
    const TutorialViewType now = _game->Get<CAvailableShowViews>(TutorialViewType::None);
    // Only the chosen bits change and the rest keep their state. With Settings and Offers visible,
    // hiding Offers leaves Settings, and showing MoneyPanel instead leaves all three.
    _game->Set<CAvailableShowViews>(_isVisible ? (now | parts) : (now & ~parts));
    // The new flags are already set at this point; the delay only holds back the completion of the
    // action.
    co_await _frames->Delay(AnimationDuration);
}

UIWindowTutorialAction::UIWindowTutorialAction(WindowType, bool open)
    : _open(open) {}

void UIWindowTutorialAction::Inject(runtime::di::Container& container) {
    _screens = container.TryResolve<ui::IScreenManager>().get();
}

runtime::Task<> UIWindowTutorialAction::ExecuteAsync() {
    if (!_screens)
        throw runtime::InvalidOperationException(
            "[Tutorial] UIWindowTutorialAction without a screen manager");
    if (_open)
        co_await ui::ScreenManagerExtensions::ShowAsync<UpgradeScreen>(
            *_screens, std::make_shared<UpgradeScreen::Args>(UpgradeShopFilter::None));
    // Only an open shop is closed: a step started again after the game was stopped on the way closes a
    // shop that this run never opened, and the manager's error line for it would be a false alarm.
    else if (ui::ScreenManagerExtensions::IsInStack<UpgradeScreen>(*_screens))
        co_await ui::ScreenManagerExtensions::HideAsync<UpgradeScreen>(*_screens);
}

ShowDialog::ShowDialog(app::DbEntityId dialogId)
    : _dialogId(std::move(dialogId)) {}

void ShowDialog::Inject(runtime::di::Container& container) {
    _screens = container.TryResolve<ui::IScreenManager>().get();
}

runtime::Task<> ShowDialog::ExecuteAsync() {
    if (!_screens)
        throw runtime::InvalidOperationException("[Tutorial] ShowDialog without a screen manager");
    ui::IScreenManager& screens = *_screens;
    // Without this wait the dialog would be shown over whichever screen happens to be on top.
    co_await ui::ScreenManagerExtensions::WaitForScreenOnTopAsync<LocationScreen>(screens);
    // `_dialogId` is read from the action after the wait above, so the action object must stay
    // alive until then.
    co_await ui::ScreenManagerExtensions::ShowAndWaitAsync<TutorialDialogScreen>(
        screens, std::make_shared<TutorialDialogScreen::Args>(_dialogId));
}

ShowBlackScreen::ShowBlackScreen(std::string term)
    : _term(std::move(term)) {}

void ShowBlackScreen::Inject(runtime::di::Container& container) {
    _screens = container.TryResolve<ui::IScreenManager>().get();
}

// Not a coroutine: it passes on the task of the screen call. A missing manager therefore throws
// from the call itself, before there is a task to await.
runtime::Task<> ShowBlackScreen::ExecuteAsync() {
    if (!_screens)
        throw runtime::InvalidOperationException("[Tutorial] ShowBlackScreen without a screen manager");
    return ui::ScreenManagerExtensions::ShowAndWaitAsync<TutorialBlackScreen>(
        *_screens, std::make_shared<TutorialBlackScreen::Args>(_term));
}

runtime::Task<> HideUpgradePanel::ExecuteAsync() {
    throw runtime::NotSupportedException("[Tutorial] HideUpgradePanel is not implemented");
}

std::shared_ptr<ITutorialAction> ChangeUIVisibilityNode::CreateAction() const {
    // `_allUi` wins over `_viewAvailableShowType`, which is ignored when both are set.
    if (_allUi)
        return std::make_shared<ChangeUIVisibility>(_isVisible);
    return std::make_shared<ChangeUIVisibility>(_viewAvailableShowType, _isVisible);
}

std::shared_ptr<ITutorialAction> UIWindowActionNode::CreateAction() const {
    return std::make_shared<UIWindowTutorialAction>(_type, _open);
}

std::shared_ptr<ITutorialAction> ShowDialogNode::CreateAction() const {
    return std::make_shared<ShowDialog>(_dialogId);
}

std::shared_ptr<ITutorialAction> ShowBlackScreenNode::CreateAction() const {
    return std::make_shared<ShowBlackScreen>(_term);
}

// Creating the action succeeds; the exception comes only when it is executed.
std::shared_ptr<ITutorialAction> HideUpgradePanelNode::CreateAction() const {
    return std::make_shared<HideUpgradePanel>();
}

} // namespace game::tutorial
