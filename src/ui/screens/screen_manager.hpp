// The one owner of the screen stack: the registry of known screens, the stack of shown ones (bottom
// first), the events of a screen entering and leaving it, and the back key once per frame.
//
// Shows and hides do their bookkeeping inside the call: when `ShowAsync` returns, the screen is on top
// and `OnScreenDisplayed` was raised; when `HideAsync` returns, the screen is off the stack and
// `OnScreenRemoved` was raised. The stack shares ownership of its screens, so a screen disposed (and
// unregistered) while shown stays valid until it leaves the stack. Main thread only.
#pragma once

#include "runtime/di/inject.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/event.hpp"
#include "ui/screens/screen_types.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::di {
class Container;
}
namespace engine {
class IInputSource;
}

namespace ui {

using ScreenPtr = std::shared_ptr<IUIScreenBase>;

class IScreenManager {
public:
    virtual ~IScreenManager() = default;

    /// The live stack, bottom first; read only.
    virtual const std::vector<ScreenPtr>& Stack() const = 0;
    /// The last stack entry; null on an empty stack.
    virtual IUIScreenBase* TopScreen() const = 0;
    /// Replaces the back-key predicate; an empty function removes it.
    virtual void SetCanGoBack(std::function<bool()> predicate) = 0;
    /// Appends to the registry unless the same object is there.
    virtual void Register(ScreenPtr screen) = 0;
    /// Removes from the registry; the stack is not touched.
    virtual void Unregister(const IUIScreenBase& screen) = 0;
    /// Pushes and shows the first registered screen that is a `screenType`. With `argsType` the screen
    /// must take such arguments. Fails through the task ("Screen {0} already in stack!", a wrong kind,
    /// a failing handler or show), taking the screen off the stack again.
    virtual runtime::Task<> ShowAsync(ScreenType screenType, std::optional<ArgsType> argsType,
                                      std::shared_ptr<IScreenArgs> args) = 0;
    /// Removes the screen from the stack, raises `OnScreenRemoved` (a failing handler throws from this
    /// call) and returns the screen's hide.
    virtual runtime::Task<> HideAsync(const ScreenType& screenType) = 0;
    virtual runtime::Event<IUIScreenBase&>& OnScreenDisplayed() = 0;
    virtual runtime::Event<IUIScreenBase&>& OnScreenRemoved() = 0;
    /// Registers every object the container binds as `IUIScreenBase`, in the container's order.
    virtual void Resolve(runtime::di::Container& container) = 0;
    /// Where screens and their waits resume once a frame.
    virtual runtime::FrameScheduler& Frames() const = 0;
};

class ScreenManager final : public IScreenManager, public runtime::di::ITickable {
public:
    using Inject = runtime::di::Inject<runtime::FrameScheduler&, engine::IInputSource&>;
    /// Both must outlive the manager; the input is read for the back key (Escape) in `Tick`.
    ScreenManager(runtime::FrameScheduler& frames, engine::IInputSource& input);

    const std::vector<ScreenPtr>& Stack() const override { return _screenStack; }
    IUIScreenBase* TopScreen() const override;
    const std::function<bool()>& CanGoBack() const { return _canGoBack; }
    void SetCanGoBack(std::function<bool()> predicate) override { _canGoBack = std::move(predicate); }
    void Register(ScreenPtr screen) override;
    void Unregister(const IUIScreenBase& screen) override;
    runtime::Task<> ShowAsync(ScreenType screenType, std::optional<ArgsType> argsType,
                              std::shared_ptr<IScreenArgs> args) override;
    runtime::Task<> HideAsync(const ScreenType& screenType) override;
    runtime::Event<IUIScreenBase&>& OnScreenDisplayed() override { return _onScreenDisplayed; }
    runtime::Event<IUIScreenBase&>& OnScreenRemoved() override { return _onScreenRemoved; }
    void Resolve(runtime::di::Container& container) override;
    runtime::FrameScheduler& Frames() const override { return *_frames; }

    /// Once a frame: while the back key is held, the predicate allows it and the top screen is
    /// `Visible` and handles the back key, the top screen goes back (not awaited).
    void Tick() override;

    /// "[stack=A,B]" with the short class names, bottom first.
    std::string ToString() const;

private:
    ScreenPtr GetScreen(const ScreenType& type) const;
    void RemoveFromStack(const IUIScreenBase& screen);

    runtime::FrameScheduler* _frames;
    engine::IInputSource* _input;
    std::vector<ScreenPtr> _screens;
    std::vector<ScreenPtr> _screenStack;
    std::function<bool()> _canGoBack;
    runtime::Event<IUIScreenBase&> _onScreenRemoved;
    runtime::Event<IUIScreenBase&> _onScreenDisplayed;
};

} // namespace ui
