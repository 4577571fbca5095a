// The pan and zoom controllers of a location's camera rig, bound in the location's container from the
// rig placed in the scene (a `CameraTargetedView` with a target node, and a `CameraSpec`). They are
// inert: nothing steps the pan, the zoom takes part in the container's late step but its step does
// nothing, and the tutorial's screen lock only switches their input off and on. A scene without a rig
// binds neither.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the rig's view, its two specs, and the bounds variants and plane its `CameraSpec` refers to, as the
/// scene's instances, and `TouchGestures`, `CameraMove` and `CameraZoom`, each single; the zoom is made
/// when the container is finished (it takes part in the late step), the rest on first use.
void BindCameraControllers(runtime::di::Container& container);

} // namespace game
