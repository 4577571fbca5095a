// The bases of every screen class: `UIScreen<>` (no arguments) and `UIScreen<TArgs>`. A screen class
// states its `Style` and supplies the two steps `ShowAsync` and `HideAsync`; the bases run them
// through `ScreenHelper` and go back by hiding their own class through the manager.
//
// Screens live in `std::shared_ptr` (containers make them so): a show or hide holds the screen until
// it ends. The manager is given by `SetScreenManager` before the first show and outlives the screen.
#pragma once

#include "runtime/di/lifecycle.hpp"
#include "ui/screens/screen_helper.hpp"
#include "ui/screens/screen_manager.hpp"

#include <functional>
#include <memory>

namespace ui {

/// What both screen bases share: the state, the manager, going back and disposal.
class UIScreenCore : public virtual IUIScreenBase,
                     public IUIScreenWithState,
                     public runtime::di::IDisposable,
                     public std::enable_shared_from_this<UIScreenCore> {
public:
    ScreenState State() const override { return _state; }
    void SetState(ScreenState state) override { _state = state; }

    /// The manager's member injection.
    void SetScreenManager(IScreenManager& manager) { _screenManager = &manager; }
    IScreenManager& Manager() const;

    /// Nothing once the screen is off the stack (its hide is under way).
    void GoBack() override;
    runtime::Task<> GoBackAsync() override;
    runtime::Task<> HideScreenAsync() override;
    /// Leaves the manager's registry (the container that owns the screen calls it).
    void Dispose() override;

protected:
    /// The screen's own hide step.
    virtual runtime::Task<> HideAsync() = 0;
    std::shared_ptr<IUIScreenWithState> Self() { return {shared_from_this(), this}; }
    /// An action that goes back (`GoBack`) while the screen lives and does nothing after; the action a
    /// screen hands its view's close.
    std::function<void()> GoBackAction();
    /// Puts the screen into its manager's registry; `Dispose` takes it out again.
    void JoinRegistry();

private:
    ScreenState _state = ScreenState::Hidden;
    IScreenManager* _screenManager = nullptr;
};

template <typename TArgs = void>
class UIScreen : public UIScreenCore, public IUIScreen<TArgs> {
public:
    runtime::Task<> ShowScreenAsync(std::shared_ptr<TArgs> args) override {
        return ScreenHelper::ShowScreenAsync(Self(), Manager().Frames(),
                                             [this, args] { return ShowAsync(args); });
    }

protected:
    virtual runtime::Task<> ShowAsync(std::shared_ptr<TArgs> args) = 0;
};

template <>
class UIScreen<void> : public UIScreenCore, public IUIScreen<> {
public:
    runtime::Task<> ShowScreenAsync() override;

protected:
    virtual runtime::Task<> ShowAsync() = 0;
};

/// What a popup screen's mediator does: show the popup (calling `onClose` when the user closes it)
/// and hide it.
class IUPopupMediator {
public:
    virtual ~IUPopupMediator() = default;
    virtual runtime::Task<> ShowAsync(std::function<void()> onClose) = 0;
    virtual runtime::Task<> HideAsync() = 0;
};

/// A popup: closes on the back key, shows and hides through its mediator, goes back when the mediator
/// reports a close.
template <typename TMediator>
class UIPopupScreen : public UIScreen<> {
    static_assert(std::is_base_of_v<IUPopupMediator, TMediator>);

public:
    explicit UIPopupScreen(std::shared_ptr<TMediator> mediator)
        : _mediator(std::move(mediator)) {
        if (!_mediator)
            throw runtime::ArgumentNullException("mediator");
    }
    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

protected:
    runtime::Task<> ShowAsync() override { return _mediator->ShowAsync(GoBackAction()); }
    runtime::Task<> HideAsync() override { return _mediator->HideAsync(); }

    std::shared_ptr<TMediator> _mediator;
};

} // namespace ui
