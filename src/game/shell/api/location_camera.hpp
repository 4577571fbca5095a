// The framing of a location's world camera, as the location and the mission ask for it, and the
// bindings that give a location's container its camera rig.
#pragma once

#include "runtime/tasks/task.hpp"

namespace runtime::di {
class Container;
}

namespace game {

class ILocationCameraController {
public:
    virtual ~ILocationCameraController() = default;
    /// Frames the whole location; animated unless `instant`, and nothing waits for it.
    virtual void SetupCameraForLocation(bool instant) = 0;
    /// Frames the mission area; completes once the framing is done (at once when instant).
    virtual runtime::Task<> SetupCameraForMissionAsync(bool instant) = 0;
};

/// In a location's container: the filling of the application's interface-camera holder (from the
/// camera the interface scene's root canvas names, until the location is unloaded), the scene's pan
/// and zoom rig when it has one, and, when its scene gives camera settings and a main camera, the
/// screen's layout detector and the framing as `ILocationCameraController` (and its own class).
/// Without settings the camera stays as the scene places it.
void InstallLocationCameraBindings(runtime::di::Container& container);

} // namespace game
