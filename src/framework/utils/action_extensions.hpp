// Calls a callback that may be empty.
#pragma once

#include <functional>
#include <utility>

namespace framework::ActionExtensions {

/// Calls `action` with the arguments when it holds a target; does nothing otherwise.
template <typename... Params, typename... Args>
void Dispatch(const std::function<void(Params...)>& action, Args&&... args) {
    if (action)
        action(std::forward<Args>(args)...);
}

} // namespace framework::ActionExtensions
