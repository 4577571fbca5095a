#include "game/economy/api/bank_screen.hpp"

#include "game/economy/bank_screen/bank_mediator.hpp"

namespace game {

runtime::Task<> BankScreen::ShowAsync(std::shared_ptr<Args> args) {
    std::weak_ptr<ui::UIScreenCore> weak = weak_from_this();
    // Only the top window closes by its own button: a window on its way in above the bank (the reward
    // of a purchase) does not cover it yet.
    return Mediator().ShowAsync(args ? args->Category : BankCategory::Pack, [weak] {
        if (auto self = weak.lock();
            self && self->Manager().TopScreen() == static_cast<const ui::IUIScreenBase*>(self.get()))
            self->GoBack();
    });
}

} // namespace game
