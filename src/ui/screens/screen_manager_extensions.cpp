/*
 * Does one step of emptying the stack: hides a given screen by its own class and reports whether
 * it really left.
 */
#include "ui/screens/screen_manager_extensions.hpp"

namespace ui::ScreenManagerExtensions::detail {

runtime::Task<bool> HideTopAsync(IScreenManager& manager, ScreenPtr top) {
    co_await manager.HideAsync(ScreenType::OfObject(*top));
    const auto& stack = manager.Stack();
    // `HideAsync` completes normally even when it finds no screen to hide, so the stack is
    // checked. Without the false result, the caller's loop would retry the same top screen
    // endlessly.
    if (std::find(stack.begin(), stack.end(), top) != stack.end()) {
        const IUIScreenBase& screen = *top;
        runtime::Log::Error("[UI] Cannot hide every screen: " + TypeFullName(typeid(screen)) +
                            " stays in the stack (it is no longer registered)");
        co_return false;
    }
    co_return true;
}

} // namespace ui::ScreenManagerExtensions::detail
