/*
 * Derives zoom limits from the world's main camera, applies the default zoom to it, and registers
 * the rig's components and value structs with the type registry. The two zoom methods use
 * different measures: one reads the length of the camera's local position, the other writes a zoom
 * value as orthographic size. Registered names are strings, separate from the C++ members they
 * point to.
 */
#include "game/shell/camera/camera_spec.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "game/shell/camera/camera_bounds.hpp"
#include "game/shell/camera/linked_camera_size.hpp"
#include "runtime/types/type_registry.hpp"

#include <cmath>

namespace game {

void CameraZoomSpec::SetZoomFromCamera(const engine::World& world) {
    auto* camera = engine::Camera::Main(world);
    if (camera == nullptr)
        return;
    auto p = camera->GetTransform().LocalPosition();
    float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // A camera at local (3, 4, 0) gives 5 for all three, so the range shrinks to a single value;
    // `StartZoom` keeps its own. A `CameraZoom` built earlier still holds the old maximum, which
    // it copied at construction.
    MinZoom = MaxZoom = DefaultZoom = length;
}

void CameraZoomSpec::MoveCameraToDefaultZoom(const engine::World& world) const {
    // The engine's cameras are all orthographic.
    if (auto* camera = engine::Camera::Main(world))
        camera->orthographicSize = DefaultZoom;
}

void RegisterCameraRigTypes(runtime::ModuleBuilder& m) {
    m.Class<BoundedPlane>("Game.Camera.BoundedPlane")
        .Base<engine::Behaviour>()
        .Field("Bounds", &BoundedPlane::Bounds);
    m.Class<CameraTargetedView>("Game.Camera.CameraTargetedView")
        .Base<engine::Behaviour>()
        .Field("CameraNode", &CameraTargetedView::CameraNode)
        .Field("TargetNode", &CameraTargetedView::TargetNode);
    m.Struct<ScreenDepth>("Game.Camera.ScreenDepth")
        .Field("Camera", &ScreenDepth::Camera)
        .Field("Plane", &ScreenDepth::Plane);
    // The depth settings are registered as "ScreenDepth" while the member is `Depth`, so data has
    // to use the registered name.
    m.Struct<CameraMoveSpec>("Game.Camera.CameraMoveSpec")
        .Field("ScrollSensitivity", &CameraMoveSpec::ScrollSensitivity)
        .Field("ScreenDepth", &CameraMoveSpec::Depth)
        .Field("Dampening", &CameraMoveSpec::Dampening)
        .Field("MultiplierScrollDelta", &CameraMoveSpec::MultiplierScrollDelta);
    m.Struct<CameraZoomSpec>("Game.Camera.CameraZoomSpec")
        .Field("WheelSensitivity", &CameraZoomSpec::WheelSensitivity)
        .Field("Relative", &CameraZoomSpec::Relative)
        .Field("StartZoom", &CameraZoomSpec::StartZoom)
        .Field("DefaultZoom", &CameraZoomSpec::DefaultZoom)
        .Field("MinZoom", &CameraZoomSpec::MinZoom)
        .Field("MaxZoom", &CameraZoomSpec::MaxZoom);
    m.Class<CameraSpec>("Game.Camera.CameraSpec")
        .Base<engine::Behaviour>()
        .Field("Move", &CameraSpec::Move)
        .Field("Zoom", &CameraSpec::Zoom)
        .Field("BoundsVariants", &CameraSpec::BoundsVariants);
    // `_camera` isn't registered, because `Start` looks it up on the same object.
    m.Class<LinkedCameraSize>("Game.Camera.LinkedCameraSize")
        .Base<engine::Behaviour>()
        .Field("MasterCamera", &LinkedCameraSize::MasterCamera);
    m.Class<CameraBoundsVariant>("Game.Camera.CameraBoundsVariant").Base<engine::Behaviour>();
    m.Class<CameraBoundsVariants>("Game.Camera.CameraBoundsVariants")
        .Base<engine::Behaviour>()
        .Field("CameraStart", &CameraBoundsVariants::CameraStart);
}

} // namespace game
