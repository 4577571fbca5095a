/*
 * Composes the game's services in two passes over one container. `InstallBindings` keeps the
 * container's address and registers ready instances and factories that resolve their own
 * dependencies when they run; `Initialize` then resolves from that container, so it must come
 * second. The loader view is bound only in the second pass, because it is found in the scene.
 * State changes report failures to the start-up's sink, and pause events pass only while
 * `IsInitialized` holds.
 */
#include "game/shell/startup/root_installer.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/modules/game_modules_service.hpp"
#include "app/persistence/build_version.hpp"
#include "app/persistence/cipher_settings.hpp"
#include "app/persistence/file_storage_location.hpp"
#include "app/persistence/json_globals.hpp"
#include "app/persistence/json_storage_format.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/app/application.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/device/confirmation_dialog.hpp"
#include "engine/device/device_clock.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/links.hpp"
#include "engine/device/notifications.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/consent/api/consent.hpp"
#include "game/consent/consent_module.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/shell/lives/lives_module.hpp"
#include "game/shell/notifications/come_back_notifications_controller.hpp"
#include "game/shell/quality/graphics_quality.hpp"
#include "game/shell/quality/quality_settings_service.hpp"
#include "game/shell/save/save_module.hpp"
#include "game/shell/startup/developer_tools.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/startup/loader_view.hpp"
#include "game/shell/startup/system_environment.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/states/location_scope.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/controls/ui_tweens.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace di = runtime::di;

// The configuration moves into a shared pointer because `InstallBindings` gives this same object
// to the container.
RootInstaller::RootInstaller(StartupServices services, ClientConfig config)
    : _services(std::move(services))
    , _config(std::make_shared<ClientConfig>(std::move(config))) {}

RootInstaller::~RootInstaller() = default;

void RootInstaller::InstallBindings(di::Container& c) {
    // Not owned: the container must still exist whenever `Initialize`, `IsInitialized` or
    // `OnApplicationPause` uses it.
    _container = &c;
    engine::Application& application = _services.app;
    // Read before anything is bound: what is made as the container is finished (the come-back
    // reminders, and the saved profile they reach) names its files by this build's version.
    app::VersionService::Initialize(_services.content, true);

    // What the engine and the start-up own; they outlive the container.
    c.Bind<engine::Application>().FromInstance(application);
    c.Bind<engine::World>().FromInstance(application.GetWorld());
    c.Bind<runtime::FrameScheduler>().FromInstance(application.Scheduler());
    c.Bind<engine::SceneLoader>().FromInstance(_services.scenes);
    c.Bind<engine::AssetSystem>().FromInstance(_services.assets);
    c.Bind<engine::IFileAccess>().FromInstance(_services.content);
    c.Bind<engine::IInputSource>().FromInstance(static_cast<engine::IInputSource&>(application.GetInput()));
    c.Bind<engine::IPreferences>().FromInstance(_services.preferences);
    c.Bind<engine::Localization>().FromInstance(_services.texts);
    c.Bind<engine::SdlLinkOpener, engine::ILinkOpener>().AsSingle();
    c.Bind<engine::SdlConfirmationDialog, engine::IConfirmationDialog>().AsSingle();
    c.Bind<engine::DesktopNotifications, engine::ILocalNotifications>().AsSingle();
    // The device: the id the settings and the support mail show, the platform's name, vibration.
    c.Bind<engine::DesktopDevice, engine::IDevice>()
        .FromMethod([](di::Container& k) {
            app::VersionService::Initialize(*k.Resolve<engine::IFileAccess>());
            return std::make_shared<engine::DesktopDevice>("Petal Rush", app::VersionService::VersionString(),
                                                           *k.Resolve<engine::IPreferences>());
        })
        .AsSingle();
    // Exactly one branch binds `IDeviceClock`. A clock given by the start-up is bound under the
    // interface alone, so consumers should ask for the interface and not for `SystemDeviceClock`.
    if (_services.deviceClock)
        c.Bind<engine::IDeviceClock>().FromInstance(_services.deviceClock);
    else
        c.Bind<engine::SystemDeviceClock, engine::IDeviceClock>().AsSingle();
    c.Bind<app::DeveloperOptions>().FromInstance(
        std::make_shared<app::DeveloperOptions>(_services.developer));
    // Normal play binds neither the console nor the cheats, so code that wants the console must
    // allow for its absence.
    if (_services.developer.console) {
        c.Bind<app::DebugConsole>().AsSingle();
        CheatsInstaller().InstallBindings(c);
    }
    // Made at once, but it changes no process-wide setting until `Initialize` below calls its own
    // `Initialize`.
    c.Bind<SystemEnvironment>().FromInstance(std::make_shared<SystemEnvironment>(
        _services.content, _services.keepInfoLines, &ui::UiTweens::Of(application.GetWorld())));

    // Kept in a local so that the static modules can be bound as the last step of this method.
    auto modules = app::GameModules::CreateService(c);
    c.Bind<ClientConfig>().FromInstance(_config);
    c.Bind<RootInstaller>().FromInstance(*this);
    c.Bind<GameIsInitialized>().AsSingle();
    c.BindWeakRefs();
    // Each camera slot is a separate weak reference, bound without a camera. The id is the enum's
    // number as text, so a type with the value 2 is found under "2"; a lookup must format it the
    // same way, and renumbering the enum changes the ids.
    for (GameCameraType id : {GameCameraType::World, GameCameraType::UI, GameCameraType::FxOverlay})
        c.Bind<di::WeakRef<engine::Camera>>()
            .WithId(std::to_string(static_cast<int>(id)))
            .FromInstance(std::make_shared<di::WeakRef<engine::Camera>>());
    // The trusted time counts on the system's steady clock unless the start-up gave one.
    c.Bind<engine::TrustedClock, engine::ITrustedClock>()
        .FromMethod([steady = _services.steadyClock](di::Container& k) {
            // The captured shared pointer keeps the given steady clock alive as long as this
            // factory exists.
            if (steady)
                return std::make_shared<engine::TrustedClock>(*k.Resolve<engine::IPreferences>(),
                                                              *k.Resolve<engine::IDeviceClock>(), *steady);
            return std::make_shared<engine::TrustedClock>(*k.Resolve<engine::IPreferences>());
        })
        .AsSingle();

    // Where and how the profile is stored; its services come with the serialization module.
    c.Bind<app::JsonGlobals>().AsSingle();
    c.Bind<app::JsonStorageFormat, app::IStorageFormat>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<app::JsonStorageFormat>(*k.Resolve<app::JsonGlobals>());
        })
        .AsSingle();
    // The factory may run after this method has returned, so it captures its own copy of the
    // folder path and a plain pointer to the content access, which outlives the container. The
    // cipher settings are read when the factory runs, not here.
    const std::string dataFolder = _services.dataFolder;
    const engine::IFileAccess* content = &_services.content;
    // The release options are made here, per game, rather than kept in one process-wide default: each
    // game has its own data folder and cipher settings, and the tests run two games in one process.
    c.Bind<app::FileStorageLocation, app::IStorageLocation>()
        .FromMethod([dataFolder, content](di::Container&) {
            return std::make_shared<app::FileStorageLocation>(
                app::ReleaseStorageOptions(dataFolder, app::LoadCipherSettings(*content)),
                app::VersionService::VersionCode());
        })
        .AsSingle();

    // The factory needs `LoaderView`, which is not bound until `Initialize` has found the canvas,
    // so the controller must not be resolved earlier.
    c.Bind<LoaderController>()
        .FromMethod(
            [](di::Container& k) { return std::make_shared<LoaderController>(*k.Resolve<LoaderView>()); })
        .AsSingle();
    // The quality level is chosen by the name of the window's graphics device.
    c.Bind<GraphicsQuality, IGraphicsQuality>()
        .FromMethod([&application](di::Container&) {
            // The capture refers to the application object itself, not to this method's local name
            // for it, so it stays valid after the method returns. The device name is read when the
            // factory runs.
            return std::make_shared<GraphicsQuality>(application.GetWindow().GpuName());
        })
        .AsSingle();
    c.Bind<QualitySettingsService>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<QualitySettingsService>(*k.Resolve<app::IAssetProvider>(),
                                                            *k.Resolve<engine::IPreferences>(),
                                                            *k.Resolve<IGraphicsQuality>());
        })
        .AsSingle();

    // The states are added first, so that `BindAll` finds them in the factory.
    auto factory = std::make_shared<ContainerStateFactory>(c);
    AddGameStates(*factory);
    factory->BindAll(c);
    // The local pointer ends with this method; this binding gives the container a share in the
    // factory.
    c.Bind<ContainerStateFactory>().WithId("owner").FromInstance(factory);
    auto sink = _services.onStateFailure;
    c.Bind<GameStateMachine, IGameStateMachine>()
        .FromMethod([sink](di::Container& k) {
            auto machine = std::make_shared<GameStateMachine>(*k.Resolve<app::IStateFactory<IGameState>>(),
                                                              *k.Resolve<runtime::FrameScheduler>());
            // Set before the machine is handed out, so that even the first state change, started
            // at the end of `Initialize`, can report its failure.
            machine->SetFailureSink(sink);
            return machine;
        })
        .AsSingle();
    c.Bind<LocationScope>().AsSingle();
    InstallSaveBindings(c);
    InstallConsentBindings(c);
    InstallNotificationBindings(c);
    InstallLivesBindings(c);

    // Bound last, so the modules add to a container that already holds everything above.
    modules->Bind(app::ModuleScope::Static, c);
}

void RootInstaller::Initialize() {
    di::Container& c = *_container;
    // Comes first so that the log level and the handler for unobserved failures are in place
    // before the later steps can start tasks.
    c.Resolve<SystemEnvironment>()->Initialize();

    engine::World& world = _services.app.GetWorld();
    auto canvases = world.FindObjectsOfType<LoaderCanvas>(true);
    if (canvases.empty())
        throw runtime::InvalidOperationException("No loader canvas among the loaded scene objects");
    // With several canvases the first one found is used.
    LoaderCanvas& canvas = *canvases.front();
    // The mark that survives scene loads goes on the topmost ancestor. For Root > Ui > Canvas the
    // loop climbs two steps and stops at Root; a canvas without a parent is its own root.
    engine::Transform* root = &canvas.GetTransform();
    while (root->Parent())
        root = root->Parent();
    world.DontDestroyOnLoad(root->Owner());
    // `View` throws when the canvas has no view, which ends the start-up here. The binding must
    // precede the entry state, since `LoaderController` cannot be made without it.
    c.Bind<LoaderView>().FromInstance(canvas.View());

    c.Resolve<app::ISerializationService>()->Resolve(c);
    c.Resolve<IFinanceProcessor>()->Resolve(c);
    c.Resolve<ui::IScreenManager>()->Resolve(c);
    // Reached only when the steps above succeeded; a throw leaves it false, and pause events stay
    // blocked.
    _installerIsInitialized = true;

    auto locations = c.Resolve<LocationsService>();
    // The hook takes a function with an untyped context, so the lambda captures nothing and casts
    // the pointer back. The context must be passed as a `GameStateMachine` pointer, because the
    // cast cannot adjust the address of an interface pointer. The machine is a single of the
    // container, which keeps the raw pointer valid.
    locations->SetSwitchHook(
        [](void* machine) { static_cast<GameStateMachine*>(machine)->Lead<UnloadLocationGameState>(); },
        c.Resolve<GameStateMachine>().get());
    // Started last, when the loader view, the collected services and the switch hook are all in
    // place for the states.
    c.Resolve<GameStateMachine>()->Lead<EntryPointGameState>();
}

// Needs both this installer's flag and the value of the shared `GameIsInitialized`. `TryResolve`
// makes an absent binding count as not initialized instead of failing.
bool RootInstaller::IsInitialized() const {
    if (!_installerIsInitialized || !_container)
        return false;
    auto flag = _container->TryResolve<GameIsInitialized>();
    return flag && flag->Value;
}

void RootInstaller::OnApplicationPause(bool paused) {
    if (!IsInitialized())
        return;
    auto machine = _container->Resolve<GameStateMachine>();
    // The state hears of the change before the handlers do. With no current state, or one that
    // does not implement the pause interface, the cast gives null and only the handlers are told.
    if (auto* pausable = dynamic_cast<IPausableGameState*>(machine->CurrentState()))
        pausable->OnApplicationPause(paused);
    for (auto& handler : _container->ResolveAll<IApplicationPauseHandler>())
        handler->OnApplicationPause(paused);
}

} // namespace game
