#include "game/shell/camera/linked_camera_size.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "runtime/errors.hpp"

#include <cmath>

namespace game {

void LinkedCameraSize::Start() {
    _camera = Owner().GetComponent<engine::Camera>();
    if (_camera == nullptr)
        throw runtime::InvalidOperationException("LinkedCameraSize on '" + Owner().Name() +
                                                 "' requires a Camera component");
    UpdateSize();
}

void LinkedCameraSize::UpdateSize() {
    if (_camera == nullptr || !MasterCamera)
        return;
    // Float sizes against a float tolerance: a double 0.01 would let 5.00 -> 5.01 pass or fail by rounding.
    if (std::abs(MasterCamera->orthographicSize - _camera->orthographicSize) >= SizeTolerance)
        _camera->orthographicSize = MasterCamera->orthographicSize;
}

} // namespace game
