// A button that runs a settable action: each click runs a copy of the action (an action may clear or
// replace itself while it runs), nothing while none is set.
#pragma once

#include "runtime/event.hpp"

#include <functional>

namespace engine {
class Button;
}

namespace game {

using ClickAction = std::function<void()>;

/// Runs a copy of `action` when set.
void RunAction(const ClickAction& action);
/// Subscribes the button's clicks to `action`, which must outlive the connection. No button: an
/// empty connection.
runtime::Connection BindClick(engine::Button* button, const ClickAction& action);

} // namespace game
