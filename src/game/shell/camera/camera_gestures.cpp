/*
 * Switches the pan and zoom controllers on or off together; either may be absent, as a scene
 * without a rig binds neither, hence `TryResolve` and the null checks.
 */
#include "game/shell/api/camera_gestures.hpp"

#include "game/shell/camera/camera_move.hpp"
#include "game/shell/camera/camera_zoom.hpp"
#include "runtime/di/container.hpp"

namespace game {

CameraGestures::CameraGestures(runtime::di::Container& container)
    : _zoom(container.TryResolve<CameraZoom>())
    , _move(container.TryResolve<CameraMove>()) {}

void CameraGestures::SetActive(bool active) const {
    if (_zoom)
        _zoom->SetActive(active);
    if (_move)
        _move->SetActive(active);
}

} // namespace game
