/*
 * Walks the active hierarchy of every scene once to gather cameras and outermost canvases, then
 * sizes them in a second step. Gathering first lets all cameras be sized before any canvas,
 * whatever their order in the hierarchy.
 */
#include "engine/widgets/screen_fit.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_scaler.hpp"

#include <vector>

namespace engine {

namespace {

// The flag is passed by value, so a canvas affects its own descendants but not its siblings. An
// inactive object ends the walk for its whole subtree.
void Collect(Transform& t, bool underCanvas, std::vector<Camera*>& cameras, std::vector<Canvas*>& canvases) {
    SceneObject& object = t.Owner();
    if (!object.ActiveInHierarchy())
        return;
    for (const auto& component : object.Components()) {
        if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->Enabled()) {
            cameras.push_back(camera);
        } else if (auto* canvas = dynamic_cast<Canvas*>(component.get());
                   canvas && canvas->Enabled() && !underCanvas) {
            // Set for world-space canvases too: they are not fitted themselves, and canvases
            // nested in them are not roots either. A disabled canvas leaves the flag alone, so one
            // below it can still count as a root.
            underCanvas = true;
            if (canvas->renderMode != RenderMode::WorldSpace)
                canvases.push_back(canvas);
        }
    }
    for (Transform* child : t.Children())
        Collect(*child, underCanvas, cameras, canvases);
}

} // namespace

void FitToScreen(World& world, Vector2 screenPixels) {
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    for (const auto& scene : world.Scenes())
        for (Transform* root : scene->Roots())
            Collect(*root, false, cameras, canvases);
    // Cameras first: a canvas drawn through a camera takes its size from the camera's view.
    for (Camera* camera : cameras)
        camera->SetTargetSize(screenPixels);
    for (Canvas* canvas : canvases) {
        // The scaler runs before the canvas is fitted, so the fit works with the scale for this
        // screen size.
        if (auto* scaler = canvas->Owner().GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
            scaler->Apply(screenPixels);
        canvas->FitToScreen(screenPixels);
    }
}

} // namespace engine
