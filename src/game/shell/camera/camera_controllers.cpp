/*
 * Looks up the camera rig in the scene and binds its parts and controllers in the container. The
 * scene's own objects are bound as existing instances, while the gestures, pan and zoom are bound
 * as factories that run later, when the container makes them. Those factories keep plain pointers
 * into the scene, so the scene must outlive the container.
 */
#include "game/shell/camera/camera_controllers.hpp"

#include "engine/input/input_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/shell/camera/camera_bounds.hpp"
#include "game/shell/camera/camera_move.hpp"
#include "game/shell/camera/camera_spec.hpp"
#include "game/shell/camera/camera_zoom.hpp"
#include "game/shell/camera/touch_gestures.hpp"
#include "runtime/di/container.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game {

namespace {
// The loop returns on its first pass, so later matches are ignored; null when there is none.
template <typename T>
T* FirstInScene(engine::World& world) {
    for (T* found : world.FindObjectsOfType<T>(true))
        return found;
    return nullptr;
}
} // namespace

void BindCameraControllers(runtime::di::Container& container) {
    engine::World& world = *container.Resolve<engine::World>();
    CameraTargetedView* view = FirstInScene<CameraTargetedView>(world);
    CameraSpec* spec = FirstInScene<CameraSpec>(world);
    // Leaves before the first binding, so an incomplete rig adds nothing to the container.
    if (!view || !view->TargetNode || !spec)
        return;
    // The rig's parts as the scene gives them, for whatever wants to read them.
    container.Bind<CameraTargetedView>().FromInstance(*view);
    container.Bind<CameraMoveSpec>().FromInstance(spec->Move);
    container.Bind<CameraZoomSpec>().FromInstance(spec->Zoom);
    // The variants and the plane are optional: when one is missing its type stays unbound and the
    // rest of the rig is still bound.
    if (spec->BoundsVariants)
        container.Bind<CameraBoundsVariants>().FromInstance(*spec->BoundsVariants);
    if (BoundedPlane* plane = spec->Move.Depth.Plane.Get())
        container.Bind<BoundedPlane>().FromInstance(*plane);
    // The scene's objects outlive the container: it is closed before the location's scene goes.
    engine::TweenManager* tweens = &ui::UiTweens::Of(world);
    engine::Camera* worldCamera = engine::Camera::Main(world);
    container.Bind<TouchGestures>()
        .FromMethod([](runtime::di::Container& c) {
            return std::make_shared<TouchGestures>(*c.Resolve<engine::IInputSource>());
        })
        .AsSingle();
    // The pointers are captured by value because the factory runs after this function has
    // returned. Resolving the pan also makes the single `TouchGestures` if it does not exist yet.
    container.Bind<CameraMove>()
        .FromMethod([view, spec, tweens](runtime::di::Container& c) {
            return std::make_shared<CameraMove>(*view, spec->Move, *c.Resolve<TouchGestures>(), *tweens);
        })
        .AsSingle();
    container.Bind<CameraZoom>()
        .FromMethod([view, spec, tweens, worldCamera](runtime::di::Container&) {
            return std::make_shared<CameraZoom>(worldCamera, *view, spec->Zoom, *tweens);
        })
        .AsSingle();
}

} // namespace game
