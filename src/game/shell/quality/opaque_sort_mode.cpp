/*
 * Takes the camera from its own object when none is set, then writes the mode into that object's
 * setting, reusing one that already exists.
 */
#include "game/shell/quality/opaque_sort_mode.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

namespace game {

void OpaqueSortMode::Awake() {
    if (!_camera)
        _camera = &toolkit::SceneObjectExtensions::GetExistingComponent<engine::Camera>(&Owner());
    auto* setting = _camera->Owner().GetComponent<CameraOpaqueSorting>();
    if (!setting)
        setting = &_camera->Owner().AddComponent<CameraOpaqueSorting>();
    setting->mode = _mode;
}

} // namespace game
