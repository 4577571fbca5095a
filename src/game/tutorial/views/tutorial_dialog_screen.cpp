#include "game/tutorial/api/tutorial_dialog_screen.hpp"

#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/views/tutorial_dialog_mediator.hpp"
#include "runtime/errors.hpp"

namespace game {

TutorialDialogScreen::TutorialDialogScreen(std::shared_ptr<TutorialDialogMediator> mediator,
                                           LockScreenView* lock, ui::IScreenManager& screens)
    : _mediator(std::move(mediator))
    , _lock(lock) {
    if (!_mediator)
        throw runtime::ArgumentNullException("mediator");
    SetScreenManager(screens);
}

void TutorialDialogScreen::Initialize() {
    Manager().Register(
        std::shared_ptr<ui::IUIScreenBase>(shared_from_this(), static_cast<ui::IUIScreenBase*>(this)));
}

runtime::Task<> TutorialDialogScreen::ShowAsync(std::shared_ptr<Args> args) {
    if (!args)
        throw runtime::ArgumentNullException("args");
    std::weak_ptr<ui::UIScreenCore> weak = weak_from_this();
    co_await _mediator->ShowAsync(args->DialogId, [weak] {
        if (auto self = weak.lock())
            self->GoBack();
    });
    if (_lock)
        _lock->AddUnlocker(ScreenLockerId(UnlockerId));
}

runtime::Task<> TutorialDialogScreen::HideAsync() {
    if (_lock)
        _lock->RemoveUnlocker(ScreenLockerId(UnlockerId));
    return _mediator->HideAsync();
}

} // namespace game
