#include "game/shell/camera/camera_spec.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"

#include <cmath>

namespace game {

void CameraZoomSpec::SetZoomFromCamera(const engine::World& world) {
    auto* camera = engine::Camera::Main(world);
    if (camera == nullptr)
        return;
    auto p = camera->GetTransform().LocalPosition();
    float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    MinZoom = MaxZoom = DefaultZoom = length;
}

void CameraZoomSpec::MoveCameraToDefaultZoom(const engine::World& world) const {
    // The engine's cameras are all orthographic.
    if (auto* camera = engine::Camera::Main(world))
        camera->orthographicSize = DefaultZoom;
}

} // namespace game
