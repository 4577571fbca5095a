// A location popup screen: its mediator shows the popup and reports the close, the back key closes it
// too, and it joins the screen manager's registry once its container is finished (the container's
// disposal takes it out again).
#pragma once

#include "ui/screens/ui_mediator_screen.hpp"

namespace game {

template <typename TMediator>
class RegisteredPopupScreen : public ui::UIMediatorScreen<TMediator> {
    static_assert(std::is_base_of_v<ui::IUPopupMediator, TMediator>);

public:
    using ui::UIMediatorScreen<TMediator>::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }

protected:
    runtime::Task<> ShowAsync() override { return this->Mediator().ShowAsync(this->GoBackAction()); }
};

} // namespace game
