/*
 * Takes a screenshot by running a short routine on the shared debug host. A screen source must be
 * set before a capture is requested; the image reaches the callback later, at the end of a frame.
 */
#include "framework/debug/runtime_screenshot_maker.hpp"

#include "engine/routines/routine.hpp"
#include "framework/debug/debug_routine_processor.hpp"
#include "runtime/errors.hpp"

#include <utility>

namespace framework {

namespace {

std::function<engine::Image()>& Source() {
    static std::function<engine::Image()> source;
    return source;
}

// Both functions are taken by value because the routine outlives the call that starts it.
// Replacing the screen source later does not affect a capture under way.
engine::Routine Capture(std::function<engine::Image()> source, std::function<void(engine::Image)> callback) {
    co_yield engine::WaitForFrameEnd{};
    auto image = source();
    if (callback)
        callback(std::move(image));
}

} // namespace

void RuntimeScreenshotMaker::SetScreenSource(std::function<engine::Image()> source) {
    Source() = std::move(source);
}

void RuntimeScreenshotMaker::CaptureScreenshot(engine::World& world,
                                               std::function<void(engine::Image)> callback) {
    if (!Source())
        throw runtime::InvalidOperationException("There is no screen to capture.");
    DebugRoutineProcessor::Instance(world).StartRoutine(Capture(Source(), std::move(callback)));
}

} // namespace framework
