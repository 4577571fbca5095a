/*
 * Hooks a log line to the click event of the button on its own object, and refuses to start
 * without one.
 */
#include "framework/testing/iam_a_button.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "runtime/log.hpp"

namespace framework {

void IamAButton::Start() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (!button)
        throw runtime::InvalidOperationException("IamAButton needs a Button on '" + Owner().Name() + "'");
    // The name is read at each click, so a renamed object logs its new name.
    _click = button->onClick.Subscribe([this] { runtime::Log::Info(Owner().Name() + " clicked"); });
}

} // namespace framework
