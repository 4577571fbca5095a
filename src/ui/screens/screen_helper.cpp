/*
 * Takes a screen from one settled state to the other around a caller-supplied step. Show and hide
 * log the request and then hand the same routine their three states: moving, done and fallback.
 * The state kept by the screen itself is what makes overlapping requests wait for each other.
 */
#include "ui/screens/screen_helper.hpp"

#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace ui::ScreenHelper {

namespace {

bool Moving(ScreenState state) {
    return state == ScreenState::Showing || state == ScreenState::Hiding;
}

void LogStep(const IUIScreenWithState& screen, const char* what) {
    runtime::Log::Info("[UI][" + TypeShortName(typeid(screen)) + "] " + what);
}

/// One move: wait for a settled state, skip when already at `done`, run `step` in `moving`, end at
/// `done` or fall back to `failed`.
runtime::Task<> Move(std::shared_ptr<IUIScreenWithState> screen, runtime::FrameScheduler& frames, Step step,
                     ScreenState moving, ScreenState done, ScreenState failed) {
    // The state is read again after every frame, since another waiting request may have started
    // its move first. No suspension lies between leaving this loop and setting `moving`, so two
    // requests cannot both pass on the same settled state.
    while (Moving(screen->State()))
        co_await frames.NextFrame();
    if (screen->State() == done)
        co_return;
    screen->SetState(moving);
    std::exception_ptr failure;
    try {
        co_await step();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The fallback is set before the rethrow. A screen left in a moving state would keep later
        // requests in the loop above forever.
        screen->SetState(failed);
        std::rethrow_exception(failure);
    }
    screen->SetState(done);
}

} // namespace

runtime::Task<> ShowScreenAsync(std::shared_ptr<IUIScreenWithState> screen, runtime::FrameScheduler& frames,
                                Step doShow) {
    // Logged before `screen` is moved away, and also when the move then finds nothing to do.
    LogStep(*screen, "Show");
    return Move(std::move(screen), frames, std::move(doShow), ScreenState::Showing, ScreenState::Visible,
                ScreenState::Hidden);
}

runtime::Task<> HideScreenAsync(std::shared_ptr<IUIScreenWithState> screen, runtime::FrameScheduler& frames,
                                Step doHide) {
    LogStep(*screen, "Hide");
    return Move(std::move(screen), frames, std::move(doHide), ScreenState::Hiding, ScreenState::Hidden,
                ScreenState::Visible);
}

} // namespace ui::ScreenHelper
