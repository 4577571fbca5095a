/*
 * Wires the cameras of a loaded location into the container. The interface camera is published
 * through a shared holder between `Initialize` and `Dispose`; the location controller is built on
 * demand from scene objects found at install time. The world must therefore be resolvable, with
 * its settings and main camera present, before `InstallLocationCameraBindings` is called.
 */
#include "engine/app/application.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "game/shell/api/game_layout_mode.hpp"
#include "game/shell/api/location_camera.hpp"
#include "game/shell/camera/camera_controllers.hpp"
#include "game/shell/camera/location_camera_controller.hpp"
#include "game/shell/camera/location_camera_settings.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/controls/ui_tweens.hpp"
#include "ui/layout/layout_controls.hpp"

namespace game {

namespace di = runtime::di;

namespace {

/// While the location is loaded, the application reaches the interface scene's camera (the one its
/// root canvas names) through the holder of the interface camera.
class InterfaceCamera final : public di::IInitializable, public di::IDisposable {
public:
    using Inject = di::Inject<di::Container&>;
    explicit InterfaceCamera(di::Container& container)
        : _container(container) {}

    void Initialize() override {
        engine::Camera* camera = nullptr;
        for (ui::UIRootView* root :
             _container.Resolve<engine::World>()->FindObjectsOfType<ui::UIRootView>(true))
            if (auto* canvas = root->Owner().GetComponent<engine::Canvas>(); canvas && canvas->worldCamera) {
                // The first root whose canvas names a camera wins; later ones aren't looked at.
                camera = canvas->worldCamera.Get();
                break;
            }
        // The holder is looked up under the enum value's number as text, so it must be bound with
        // the same conversion.
        _holder = _container.TryResolve<di::WeakRef<engine::Camera>>(
            std::to_string(static_cast<int>(GameCameraType::UI)));
        if (!camera || !_holder) {
            runtime::Log::Info("The interface scene names no camera for its root canvas");
            _holder.reset();
            return;
        }
        // The scene owns the camera; the holder only points at it until the location is unloaded.
        _holder->Set(std::shared_ptr<engine::Camera>(std::shared_ptr<engine::Camera>(), camera));
        _camera = camera;
    }
    void Dispose() override {
        // Cleared only while it still points at this camera, so a camera set by other code in the
        // meantime stays.
        if (_holder && _holder->Get() == _camera)
            _holder->Clear();
        _holder.reset();
        _camera = nullptr;
    }

private:
    di::Container& _container;
    std::shared_ptr<di::WeakRef<engine::Camera>> _holder;
    engine::Camera* _camera = nullptr;
};

} // namespace

void InstallLocationCameraBindings(di::Container& c) {
    c.Bind<InterfaceCamera>().AsSingle();
    BindCameraControllers(c);
    auto& world = *c.Resolve<engine::World>();
    LocationCameraSettings* settings = nullptr;
    for (LocationCameraSettings* found : world.FindObjectsOfType<LocationCameraSettings>(true)) {
        settings = found;
        break;
    }
    engine::Camera* camera = engine::Camera::Main(world);
    // Without both, the detector and the location controller stay unbound, while the bindings made
    // above remain.
    if (!settings || !camera)
        return;
    auto application = c.Resolve<engine::Application>();
    // The window size is read anew each time the detector asks, so a resize is picked up.
    c.Bind<LayoutModeDetector>().FromInstance(std::make_shared<LayoutModeDetector>(
        [application] { return application->GetWindow().SizeInPixels(); }));
    c.Bind<LocationCameraController, ILocationCameraController>()
        .FromMethod([settings, camera](di::Container& k) {
            // The controller stores references only, so the settings, the camera and the objects
            // resolved here must live at least as long as it does.
            return std::make_shared<LocationCameraController>(
                *settings, *camera, *k.Resolve<LayoutModeDetector>(),
                ui::UiTweens::Of(*k.Resolve<engine::World>()), *k.Resolve<runtime::FrameScheduler>());
        })
        .AsSingle();
}

} // namespace game
