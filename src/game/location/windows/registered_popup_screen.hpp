// A location popup screen that joins the screen manager's registry once its container is finished
// (the container's disposal takes it out again).
#pragma once

#include "runtime/di/lifecycle.hpp"
#include "ui/screens/ui_screen.hpp"

#include <memory>

namespace game {

template <typename TMediator>
class RegisteredPopupScreen : public ui::UIPopupScreen<TMediator>, public runtime::di::IInitializable {
public:
    RegisteredPopupScreen(std::shared_ptr<TMediator> mediator, ui::IScreenManager& screens)
        : ui::UIPopupScreen<TMediator>(std::move(mediator)) {
        this->SetScreenManager(screens);
    }
    void Initialize() override {
        this->Manager().Register(std::shared_ptr<ui::IUIScreenBase>(this->shared_from_this(),
                                                                    static_cast<ui::IUIScreenBase*>(this)));
    }
};

} // namespace game
