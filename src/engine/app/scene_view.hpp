// Shows an application's world: draws it through a scene renderer in the frame loop's draw phase, and
// hands the application's input to the world's event system (the first one found each frame that has
// no source yet), so scene files need no code to take clicks.
#pragma once

#include "runtime/event.hpp"

#include <memory>

namespace engine {

class Application;
class SceneRenderer;

class SceneView {
public:
    /// `app` must outlive the view.
    explicit SceneView(Application& app);
    ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    SceneRenderer& Renderer() const { return *_renderer; }

private:
    Application& _app;
    std::unique_ptr<SceneRenderer> _renderer;
    runtime::Connection _input;
    runtime::Connection _draw;
};

} // namespace engine
