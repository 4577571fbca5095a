/*
 * Runs the dialog's mediator as a screen and keeps an unlocker with the lock view, when there is
 * one, from the end of a show until the next hide.
 */
#include "game/tutorial/api/tutorial_dialog_screen.hpp"

#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/views/tutorial_dialog_mediator.hpp"
#include "runtime/errors.hpp"

namespace game {

TutorialDialogScreen::TutorialDialogScreen(std::shared_ptr<TutorialDialogMediator> mediator,
                                           LockScreenView* lock, ui::IScreenManager& screens)
    : UIMediatorScreen(std::move(mediator), screens)
    , _lock(lock) {}

runtime::Task<> TutorialDialogScreen::ShowAsync(std::shared_ptr<Args> args) {
    if (!args)
        throw runtime::ArgumentNullException("args");
    co_await Mediator().ShowAsync(args->DialogId, GoBackAction());
    // The mediator's show returns once the play has started, so the unlocker goes in while lines
    // run; a failed show adds none.
    if (auto* lock = _lock.Get())
        lock->AddUnlocker(ScreenLockerId(UnlockerId));
}

runtime::Task<> TutorialDialogScreen::HideAsync() {
    if (auto* lock = _lock.Get())
        lock->RemoveUnlocker(ScreenLockerId(UnlockerId));
    return UIMediatorScreen::HideAsync();
}

} // namespace game
