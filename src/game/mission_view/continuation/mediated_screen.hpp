// What the two continuation windows share: a screen that hands its arguments and its own close to a
// mediator and joins the screen manager when its container is finished, and buttons that call an
// action the view may clear while it runs.
#pragma once

#include "runtime/di/inject.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/event.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/ui_screen.hpp"

#include <functional>
#include <memory>

namespace engine {
class Button;
}

namespace game {

/// The back key closes it as its close button does.
template <typename TArgs, typename TMediator>
class MediatedScreen : public ui::UIScreen<TArgs>, public runtime::di::IInitializable {
public:
    using Args = TArgs;
    using Inject = runtime::di::Inject<std::shared_ptr<TMediator>, ui::IScreenManager&>;
    MediatedScreen(std::shared_ptr<TMediator> mediator, ui::IScreenManager& screens)
        : _mediator(std::move(mediator))
        , _screens(screens) {
        if (!_mediator)
            throw runtime::ArgumentNullException("mediator");
        this->SetScreenManager(screens);
    }
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }
    void Initialize() override {
        _screens.Register(std::shared_ptr<ui::IUIScreenBase>(this->shared_from_this(),
                                                             static_cast<ui::IUIScreenBase*>(this)));
    }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<TArgs> args) override {
        std::weak_ptr<ui::UIScreenCore> weak = this->weak_from_this();
        return _mediator->ShowAsync(std::move(args), [weak] {
            if (auto self = weak.lock())
                self->GoBack();
        });
    }
    runtime::Task<> HideAsync() override { return _mediator->HideAsync(); }

private:
    std::shared_ptr<TMediator> _mediator;
    ui::IScreenManager& _screens;
};

/// Each tap calls a copy of `action` (the action may clear itself); a null button connects nothing.
runtime::Connection OnClick(engine::Button* button, std::function<void()>& action);

} // namespace game
