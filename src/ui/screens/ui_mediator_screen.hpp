// The base of a screen whose show and hide belong to one mediator. The screen is made with its
// manager, joins the manager's registry once its container is finished (the container's disposal takes
// it out again) and hides through the mediator's `HideAsync`. A screen class states its `Style` and its
// show, which hands the mediator the arguments and `GoBackAction()` as the close:
//
//     class BonusScreen final : public ui::UIMediatorScreen<BonusMediator, BonusScreenArgs> {
//     public:
//         using UIMediatorScreen::UIMediatorScreen;
//         ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }
//     protected:
//         runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override {
//             return Mediator().ShowAsync(args ? args->Day : 0, GoBackAction());
//         }
//     };
//
// The mediator's type need only be declared where the screen class is; it must be complete where the
// screen is made and where its show is written.
#pragma once

#include "runtime/di/inject.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/errors.hpp"
#include "ui/screens/ui_screen.hpp"

#include <memory>

namespace ui {

template <typename TMediator, typename TArgs = void>
class UIMediatorScreen : public UIScreen<TArgs>, public runtime::di::IInitializable {
public:
    using Args = TArgs;
    using Inject = runtime::di::Inject<std::shared_ptr<TMediator>, IScreenManager&>;

    /// Throws `ArgumentNullException` without a mediator.
    UIMediatorScreen(std::shared_ptr<TMediator> mediator, IScreenManager& screens)
        : _mediator(std::move(mediator))
        , _hide([](TMediator& m) { return m.HideAsync(); }) {
        if (!_mediator)
            throw runtime::ArgumentNullException("mediator");
        this->SetScreenManager(screens);
    }

    void Initialize() override { this->JoinRegistry(); }

protected:
    runtime::Task<> HideAsync() override { return _hide(*_mediator); }
    TMediator& Mediator() const { return *_mediator; }

private:
    std::shared_ptr<TMediator> _mediator;
    /// Taken when the screen is made, so that the mediator's type need not be complete where the
    /// screen class is merely used.
    runtime::Task<> (*_hide)(TMediator&);
};

} // namespace ui
