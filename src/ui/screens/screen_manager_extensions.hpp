// The typed face of the screen manager: screen and arguments classes as template parameters. The plain
// show and hide forms return the manager's task unchanged; the waiting forms poll once per frame on the
// manager's frame scheduler. The manager must outlive every wait.
#pragma once

#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/screens/screen_manager.hpp"

#include <algorithm>
#include <memory>

namespace ui::ScreenManagerExtensions {

/// Some stack entry is a T.
template <typename T>
bool IsInStack(const IScreenManager& manager) {
    const auto& stack = manager.Stack();
    return std::any_of(stack.begin(), stack.end(),
                       [](const ScreenPtr& s) { return dynamic_cast<const T*>(s.get()) != nullptr; });
}

/// The top screen is a T; false on an empty stack.
template <typename T>
bool IsOnTop(const IScreenManager& manager) {
    return dynamic_cast<const T*>(manager.TopScreen()) != nullptr;
}

template <typename T>
runtime::Task<> ShowAsync(IScreenManager& manager) {
    return manager.ShowAsync(ScreenType::Of<T>(), std::nullopt, nullptr);
}

template <typename T, typename TArgs>
runtime::Task<> ShowAsync(IScreenManager& manager, std::shared_ptr<TArgs> args) {
    return manager.ShowAsync(ScreenType::Of<T>(), ArgsType::Of<TArgs>(), std::move(args));
}

template <typename T>
runtime::Task<> HideAsync(IScreenManager& manager) {
    return manager.HideAsync(ScreenType::Of<T>());
}

/// Completes when a T is on top; within the call when one already is.
template <typename T>
runtime::Task<> WaitForScreenOnTopAsync(IScreenManager& manager) {
    while (!IsOnTop<T>(manager))
        co_await manager.Frames().NextFrame();
}

/// Shows T and completes in the first frame after no T is in the stack any more (its hide was asked
/// for; its animation may still run). A failed show fails the task.
template <typename T>
runtime::Task<> ShowAndWaitAsync(IScreenManager& manager) {
    co_await ShowAsync<T>(manager);
    while (IsInStack<T>(manager))
        co_await manager.Frames().NextFrame();
}

template <typename T, typename TArgs>
runtime::Task<> ShowAndWaitAsync(IScreenManager& manager, std::shared_ptr<TArgs> args) {
    co_await ShowAsync<T, TArgs>(manager, std::move(args));
    while (IsInStack<T>(manager))
        co_await manager.Frames().NextFrame();
}

namespace detail {
/// Hides the top screen by its own class and waits for the hide; false when the screen is still in the
/// stack afterwards (its class names no registered screen, or another one), which is logged.
runtime::Task<bool> HideTopAsync(IScreenManager& manager, ScreenPtr top);
} // namespace detail

/// Hides screens from the top down to and including the first T; the whole stack when there is none.
/// Ends (with an error line) when a hide cannot take its screen off the stack.
template <typename T>
runtime::Task<> HideAllScreensAsync(IScreenManager& manager) {
    while (!manager.Stack().empty()) {
        ScreenPtr top = manager.Stack().back();
        if (!co_await detail::HideTopAsync(manager, top))
            co_return;
        if (dynamic_cast<const T*>(top.get()))
            co_return;
    }
}

} // namespace ui::ScreenManagerExtensions
