// Grabs the screen as it is at the end of the current frame, for bug reports and tests.
//
// Process-wide state: the screen source; `SetScreenSource({})` forgets it.
#pragma once

#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"

#include <functional>

namespace engine {
class World;
}

namespace framework {

class RuntimeScreenshotMaker final : public engine::Behaviour {
public:
    /// Reads the drawn screen (the application's or the headless host's frame capture).
    static void SetScreenSource(std::function<engine::Image()> source);

    /// At the end of the current frame, reads the screen into a new image and hands it to `callback`,
    /// on the debug routine host of `world`. Without a screen source `runtime::InvalidOperationException`
    /// at the call.
    static void CaptureScreenshot(engine::World& world, std::function<void(engine::Image)> callback);
};

} // namespace framework
