#include "game/monetization/purchases/store_purchase_screen.hpp"

#include "game/monetization/purchases/store_purchase_panel.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>

namespace game {

StorePurchaseScreen::StorePurchaseScreen(StorePurchasePanel& panel, ui::IScreenManager& screens)
    : _panel(&panel) {
    SetScreenManager(screens);
}

void StorePurchaseScreen::Ask(const app::StoreProduct& product, std::function<void(StoreAnswer)> answered) {
    if (!_panel) {
        answered(StoreAnswer::Cancel);
        return;
    }
    // The panel cancels the question it shows first, which takes the screen off the stack for the new one.
    std::weak_ptr<UIScreenCore> weak = weak_from_this();
    _panel->Ask(product, [weak, answered = std::move(answered)](StoreAnswer answer) {
        if (auto self = weak.lock())
            static_cast<StorePurchaseScreen&>(*self).LeaveStack();
        answered(answer);
    });
    // the manager's (the application's)
    (void)ui::ScreenManagerExtensions::ShowAsync<StorePurchaseScreen>(Manager());
}

runtime::Task<> StorePurchaseScreen::ShowAsync() {
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> StorePurchaseScreen::HideAsync() {
    // Off the stack by the back key or by a sweep of the windows: the open question is cancelled.
    if (_panel)
        _panel->Cancel();
    return runtime::Task<>::CompletedTask();
}

void StorePurchaseScreen::LeaveStack() {
    const auto& stack = Manager().Stack();
    if (std::any_of(stack.begin(), stack.end(), [this](const ui::ScreenPtr& s) { return s.get() == this; }))
        (void)GoBackAsync(); // the manager's (the application's)
}

} // namespace game
