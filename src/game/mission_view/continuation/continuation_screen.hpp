// The screen of a continuation window: it hands the mediator its arguments whole, with its own close,
// and the back key closes it as the window's close button does.
#pragma once

#include "ui/screens/ui_mediator_screen.hpp"

#include <memory>

namespace game {

template <typename TMediator, typename TArgs>
class ContinuationScreen : public ui::UIMediatorScreen<TMediator, TArgs> {
public:
    using ui::UIMediatorScreen<TMediator, TArgs>::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<TArgs> args) override {
        return this->Mediator().ShowAsync(std::move(args), this->GoBackAction());
    }
};

} // namespace game
