// The camera rig and the designer values of the pan and zoom controllers.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Camera;
class Transform;
class World;
} // namespace engine

namespace runtime {
class ModuleBuilder;
}

namespace game {

class BoundedPlane;
class CameraBoundsVariants;

/// The rig: the camera's node and the target node that pan and zoom move.
class CameraTargetedView final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> CameraNode;
    engine::Ref<engine::Transform> TargetNode;
};

/// How a screen delta becomes a world delta: through the camera, on the ground plane (z = 0), or on a
/// bounded plane when one is named.
struct ScreenDepth {
    engine::Ref<engine::Camera> Camera;
    engine::Ref<BoundedPlane> Plane;
};

struct CameraMoveSpec {
    float ScrollSensitivity = 1;
    ScreenDepth Depth;
    float Dampening = 15;
    float MultiplierScrollDelta = 1; ///< kept for designers; nothing reads it
};

struct CameraZoomSpec {
    float WheelSensitivity = 0; ///< kept for designers; nothing reads it
    bool Relative = false;      ///< kept for designers; nothing reads it
    float StartZoom = 8;
    float DefaultZoom = 8;
    float MinZoom = 5;
    float MaxZoom = 12;

    /// With the world's main camera: min, max and default zoom become the length of its local
    /// position. No main camera: nothing.
    void SetZoomFromCamera(const engine::World& world);
    /// The main camera's orthographic size becomes the default zoom. No main camera: nothing.
    void MoveCameraToDefaultZoom(const engine::World& world) const;
};

class CameraSpec final : public engine::Behaviour {
public:
    CameraMoveSpec Move;
    CameraZoomSpec Zoom;
    engine::Ref<CameraBoundsVariants> BoundsVariants;
};

/// The rig's scene components and their designer values, for scene files.
void RegisterCameraRigTypes(runtime::ModuleBuilder& m);

} // namespace game
