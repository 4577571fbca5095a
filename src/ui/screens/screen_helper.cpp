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

} // namespace

runtime::Task<> ShowScreenAsync(std::shared_ptr<IUIScreenWithState> screen, runtime::FrameScheduler& frames,
                                Step doShow) {
    LogStep(*screen, "Show");
    while (Moving(screen->State()))
        co_await frames.NextFrame();
    if (screen->State() == ScreenState::Visible)
        co_return;
    screen->SetState(ScreenState::Showing);
    std::exception_ptr failure;
    try {
        co_await doShow();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        screen->SetState(ScreenState::Hidden);
        std::rethrow_exception(failure);
    }
    screen->SetState(ScreenState::Visible);
}

runtime::Task<> HideScreenAsync(std::shared_ptr<IUIScreenWithState> screen, runtime::FrameScheduler& frames,
                                Step doHide) {
    LogStep(*screen, "Hide");
    while (Moving(screen->State()))
        co_await frames.NextFrame();
    if (screen->State() == ScreenState::Hidden)
        co_return;
    screen->SetState(ScreenState::Hiding);
    std::exception_ptr failure;
    try {
        co_await doHide();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        screen->SetState(ScreenState::Visible);
        std::rethrow_exception(failure);
    }
    screen->SetState(ScreenState::Hidden);
}

} // namespace ui::ScreenHelper
