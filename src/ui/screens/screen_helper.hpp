// The state machine every screen's show and hide pass through: a request waits frame by frame while
// the screen is still moving, then acts on the settled state (a show of a `Visible` screen and a hide
// of a `Hidden` one do nothing). The screen is held for the whole operation.
#pragma once

#include "ui/screens/screen_types.hpp"

#include <functional>
#include <memory>

namespace ui::ScreenHelper {

using Step = std::function<runtime::Task<>()>;

/// Logs "[UI][<class>] Show", waits for a settled state, runs `doShow` between `Showing` and
/// `Visible`; a failing step puts the state back to `Hidden` and fails the task.
runtime::Task<> ShowScreenAsync(std::shared_ptr<IUIScreenWithState> screen, runtime::FrameScheduler& frames,
                                Step doShow);
/// The same for a hide, between `Hiding` and `Hidden`; a failing step puts back `Visible`.
runtime::Task<> HideScreenAsync(std::shared_ptr<IUIScreenWithState> screen, runtime::FrameScheduler& frames,
                                Step doHide);

} // namespace ui::ScreenHelper
