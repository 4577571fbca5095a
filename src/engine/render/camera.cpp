/*
 * Bridges camera components in a scene and the plain camera math. Compute copies a component's
 * settings and its object's position into a Camera2D value, while All gathers the active cameras
 * in drawing order and Main picks from that sorted list.
 */
#include "engine/render/camera.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace engine {

Camera2D Camera::Compute(Vector2 targetSize) const {
    Camera2D camera;
    camera.position = GetTransform().Position();
    camera.orthographicSize = orthographicSize;
    camera.viewport = viewport;
    camera.targetSize = targetSize;
    return camera;
}

std::vector<Camera*> Camera::All(const World& world) {
    std::vector<Camera*> cameras;
    for (Camera* camera : world.FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    // The stable sort keeps cameras of equal depth in the order the world listed them: depths 1,
    // 0, 0 come out as second, third, first.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::Main(const World& world) {
    std::vector<Camera*> cameras = All(world);
    // The list is sorted, so among several cameras marked main the lowest depth wins.
    for (Camera* camera : cameras)
        if (camera->isMain)
            return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::Reflect(runtime::ClassBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearColor", &Camera::clearColor)
        .Field("depth", &Camera::depth)
        .Field("viewport", &Camera::viewport)
        .Field("isMain", &Camera::isMain)
        .Field("cullingMask", &Camera::cullingMask);
}

} // namespace engine
