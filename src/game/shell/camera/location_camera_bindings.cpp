#include "engine/app/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/shell/api/game_layout_mode.hpp"
#include "game/shell/api/location_camera.hpp"
#include "game/shell/camera/camera_controllers.hpp"
#include "game/shell/camera/location_camera_controller.hpp"
#include "game/shell/camera/location_camera_settings.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game {

namespace di = runtime::di;

void InstallLocationCameraBindings(di::Container& c) {
    BindCameraControllers(c);
    auto& world = *c.Resolve<engine::World>();
    LocationCameraSettings* settings = nullptr;
    for (LocationCameraSettings* found : world.FindObjectsOfType<LocationCameraSettings>(true)) {
        settings = found;
        break;
    }
    engine::Camera* camera = engine::Camera::Main(world);
    if (!settings || !camera)
        return;
    auto application = c.Resolve<engine::Application>();
    c.Bind<LayoutModeDetector>().FromInstance(std::make_shared<LayoutModeDetector>(
        [application] { return application->GetWindow().SizeInPixels(); }));
    c.Bind<LocationCameraController, ILocationCameraController>()
        .FromMethod([settings, camera](di::Container& k) {
            return std::make_shared<LocationCameraController>(
                *settings, *camera, *k.Resolve<LayoutModeDetector>(),
                ui::UiTweens::Of(*k.Resolve<engine::World>()), *k.Resolve<runtime::FrameScheduler>());
        })
        .AsSingle();
}

} // namespace game
