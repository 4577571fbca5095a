/*
 * Connects an application's world to its screen and input through two hooks, one run in the tick
 * phase and one when drawing.
 */
#include "engine/app/scene_view.hpp"

#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

SceneView::SceneView(Application& app)
    : _app(app)
    , _renderer(std::make_unique<SceneRenderer>(app.Renderer())) {
    // Tick hooks run before the world's update, where the event system reads its source.
    _input = app.AddHook(FramePhase::Tick, [this] {
        // A source that is already set stays, so a game can supply its own.
        if (EventSystem* events = EventSystem::Current(_app.GetWorld()); events && !events->InputSource())
            events->SetInputSource(&_app.GetInput());
    });
    _draw = app.AddDrawHook([this](Renderer2D&) {
        _renderer->Render(_app.GetWorld(), _app.GetWindow().SizeInPixels().ToFloat(), nullptr,
                          _app.ClearColor());
    });
}

// Defined here because the header only declares SceneRenderer, and deleting it needs the full
// type.
SceneView::~SceneView() = default;

} // namespace engine
