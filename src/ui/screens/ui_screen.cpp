#include "ui/screens/ui_screen.hpp"

#include "runtime/errors.hpp"

#include <algorithm>

namespace ui {

IScreenManager& UIScreenCore::Manager() const {
    if (!_screenManager)
        throw runtime::InvalidOperationException("The screen has no screen manager.");
    return *_screenManager;
}

void UIScreenCore::GoBack() {
    // Off the stack, the screen is already on its way out: a second tap on its close while it was
    // still coming in has nothing left to do.
    const auto& stack = Manager().Stack();
    if (std::none_of(stack.begin(), stack.end(), [this](const ScreenPtr& s) { return s.get() == this; }))
        return;
    (void)GoBackAsync(); // runs on by itself
}

runtime::Task<> UIScreenCore::GoBackAsync() {
    return Manager().HideAsync(ScreenType::OfObject(*this));
}

runtime::Task<> UIScreenCore::HideScreenAsync() {
    return ScreenHelper::HideScreenAsync(Self(), Manager().Frames(), [this] { return HideAsync(); });
}

std::function<void()> UIScreenCore::GoBackAction() {
    return [weak = weak_from_this()] {
        if (auto self = weak.lock())
            self->GoBack();
    };
}

void UIScreenCore::JoinRegistry() {
    Manager().Register(std::shared_ptr<IUIScreenBase>(shared_from_this(), static_cast<IUIScreenBase*>(this)));
}

void UIScreenCore::Dispose() {
    if (_screenManager)
        _screenManager->Unregister(*this);
}

runtime::Task<> UIScreen<void>::ShowScreenAsync() {
    return ScreenHelper::ShowScreenAsync(Self(), Manager().Frames(), [this] { return ShowAsync(); });
}

} // namespace ui
