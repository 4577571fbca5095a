/*
 * Carries the game from start-up through locations and missions: the transitional states do their
 * work on entry and then lead to the next state, while the two play states hand over to a
 * controller. Services are resolved from the application container on each entry, and controllers
 * are reached through weak holders found there. Loading a location opens its container, fills it,
 * registers the systems and then reads the profile. Unloading shuts the modules down first, then
 * empties the entity contexts, closes the container and replaces the scene.
 */
#include "game/shell/states/game_states.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/modules/ecs_systems.hpp"
#include "app/modules/game_modules_service.hpp"
#include "app/native/native_notifications_service.hpp"
#include "app/persistence/build_version.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/app/application.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "game/consent/api/consent.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/quality/quality_settings_service.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/startup/system_environment.hpp"
#include "game/shell/states/game_start_time.hpp"
#include "game/shell/states/location_scope.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game {

namespace {

using app::ModuleScope;
using app::Operation;
using app::SerializationTag;

// Waits the real time, then hides the loader. Owns nothing but its arguments.
runtime::Task<> HideLoaderLater(runtime::FrameScheduler& frames, std::shared_ptr<LoaderController> loader) {
    // The coroutine's own shared pointer keeps the loader alive during the wait. The scheduler is
    // a plain reference and must outlive it.
    co_await frames.DelayRealtime(1.0);
    co_await loader->HideAsync();
}

// Gives a borrowed reference: the holder does not keep the object alive, so a caller that awaits
// needs the object to last until it is done. An empty holder throws, with `what` naming the
// missing object.
template <typename T>
T& Held(runtime::di::Container& app, const char* what) {
    auto holder = app.Resolve<runtime::di::WeakRef<T>>();
    if (!holder->Get())
        throw runtime::InvalidOperationException(std::string("No ") + what + " is set");
    return *holder->Get();
}

} // namespace

GameStateMachine& GameStateBase::Machine() const {
    // The resolved pointer is dropped at once, so the reference relies on the container keeping
    // the machine.
    return *_app.Resolve<GameStateMachine>();
}

runtime::Task<> EntryPointGameState::OnEnterAsync() {
    // Runs before the change is started, so a failure here throws out of the entry and no next
    // state is led to.
    App().Resolve<SystemEnvironment>()->Initialize();
    Machine().Lead<InitializeGameState>();
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> EntryPointGameState::ReloadScenesAsync() {
    auto config = App().Resolve<ClientConfig>();
    auto scenes = App().Resolve<engine::SceneLoader>();
    co_await scenes->LoadSceneAsync(config->EmptySceneName);
    co_await App().Resolve<runtime::FrameScheduler>()->NextFrame();
    co_await scenes->LoadSceneAsync(config->InitializeSceneName);
}

runtime::Task<> InitializeGameState::OnEnterAsync() {
    auto& app = App();
    auto serialization = app.Resolve<app::ISerializationService>();
    auto loader = app.Resolve<LoaderController>();
    auto modules = app.Resolve<app::IGameModulesService>();
    auto frames = app.Resolve<runtime::FrameScheduler>();

    app.Resolve<engine::World>()->GetTime().timeScale = 1;
    // Both tags lose their write operation before the modules start, so no module initializes with
    // these writes still enabled by an earlier state.
    serialization->EnableTag(SerializationTag::DisableByGameLoading(), Operation::Write, false);
    serialization->EnableTag(SerializationTag::DisableByGameplay(), Operation::Write, false);
    // Version and progress are set before the loader is shown, so it does not appear with old
    // values.
    loader->SetVersion(app::VersionService::FullVersionString());
    loader->SetProgressValue(0);
    co_await loader->ShowLoaderIfEmptyAsync();
    co_await modules->InitializeAsync(ModuleScope::Static);
    loader->SetProgressValue(0.3f);
    co_await app.Resolve<QualitySettingsService>()->InitializeAsync();
    loader->SetProgressValue(0.35f);
    // Gives the bar half of its animation time to move; a duration of 0.4 means a wait of 0.2.
    co_await frames->DelayRealtime(loader->AnimationDuration() * 0.5);
    GameContext& game = *app.Resolve<GameContext>();
    if (!game.Has<CGameStartTime>())
        game.Add<CGameStartTime>().Value = app.Resolve<engine::ITrustedClock>()->UtcNow().Ticks();
    app.Resolve<GameIsInitialized>()->Value = true;
    // The first entry of this run: offers that greet a returning player look for it.
    game.Set<CEnterLocationAction>(AutoAction::FirstLaunch);
    // Lead starts the change without waiting for this entry to finish, so whatever the location
    // load relies on has to be set above.
    Machine().Lead<LoadLocationGameState>();
}

runtime::Task<> LoadLocationGameState::OnEnterAsync() {
    auto& app = App();
    auto loader = app.Resolve<LoaderController>();
    auto locations = app.Resolve<ILocationsService>();
    auto scenes = app.Resolve<engine::SceneLoader>();
    auto config = app.Resolve<ClientConfig>();
    auto serialization = app.Resolve<app::ISerializationService>();
    auto modules = app.Resolve<app::IGameModulesService>();
    auto frames = app.Resolve<runtime::FrameScheduler>();
    auto scope = app.Resolve<LocationScope>();

    app.Resolve<engine::ITrustedClock>()->Start();
    app.Resolve<app::INativeNotificationsService>()->CancelAllNotifications();
    loader->SetProgressValue(0.5f);
    const std::string sceneName = locations->GetSceneName();
    runtime::Log::Info("LoadLevelScene: levelId=#" + locations->LocationId() + " sceneName=" + sceneName);
    co_await scenes->LoadSceneAsync(sceneName);
    loader->SetProgressValue(0.65f);
    // The flag adds the interface scene beside the location's instead of replacing it, since the
    // bindings below need both.
    co_await scenes->LoadSceneAsync(config->UISceneName, true);

    // Both scenes are loaded, so the location's bindings find their views; the profile is read into
    // the location's serializers below, so they must be listed first.
    runtime::di::Container& location = scope->Open(app);
    // The order matters: bindings go in first, the serializers are then resolved from them, and
    // the container is finished before the systems are taken from it.
    modules->Bind(ModuleScope::Dynamic, location);
    serialization->Resolve(location);
    location.Finish();
    // The registrators' order is the order of the features: "Location.Logic", "Mission.Logic",
    // "Mission.Visual", "Location.Global", "Location.Visual".
    auto& systems = *location.Resolve<app::IEcsSystems>();
    // Both scopes add to the same systems object, so swapping these two calls would change the
    // order in which the systems are registered.
    modules->RegisterEcsSystems(ModuleScope::Static, location, systems);
    modules->RegisterEcsSystems(ModuleScope::Dynamic, location, systems);
    // No ticks of its own: the application's container steps its children, this one among them.

    loader->SetProgressValue(0.75f);
    co_await frames->Frames(5);
    runtime::Log::Info("LoadEcsState");
    // Comes before the dynamic modules are initialized, so they start with the restored profile
    // already in place.
    serialization->Deserialize();
    loader->SetProgressValue(0.85f);
    co_await modules->InitializeAsync(ModuleScope::Dynamic);
    loader->SetProgressValue(1);
    co_await frames->DelayRealtime(loader->AnimationDuration() * 0.5);
    co_await app.Resolve<IGDPRController>()->TryShowGDPRAsync();
    auto tracking = app.Resolve<ITrackingAuthorization>();
    // The request follows the awaited consent step. The answer is polled once a frame with no time
    // limit, and play does not begin while it is pending.
    if (tracking->TryRequestTracking())
        while (tracking->IsTrackingRequestPending())
            co_await frames->NextFrame();
    Machine().Lead<PlayLocationGameState>();
}

runtime::Task<> PlayLocationGameState::OnEnterAsync() {
    auto& app = App();
    // The application's, as the loader: the location's entry does not wait for it.
    (void)HideLoaderLater(*app.Resolve<runtime::FrameScheduler>(), app.Resolve<LoaderController>());
    // This is not a coroutine, so a missing controller throws straight from the call, when the
    // hiding of the loader has already been started.
    return Held<IPlayLocationController>(app, "location controller").OnEnterLocationAsync();
}

runtime::Task<> PlayLocationGameState::OnExitAsync() {
    return Held<IPlayLocationController>(App(), "location controller").OnExitLocationAsync();
}

void PlayLocationGameState::OnApplicationPause(bool paused) {
    // Asks the holder directly instead of through Held, because a pause may arrive when no
    // controller is set; it is then ignored.
    if (auto* controller = App().Resolve<runtime::di::WeakRef<IPlayLocationController>>()->Get())
        controller->OnApplicationPause(paused);
}

runtime::Task<> EnterMissionGameState::OnEnterAsync() {
    throw runtime::InvalidOperationException("Enter<EnterMissionGameState, Args> required!");
}

runtime::Task<> EnterMissionGameState::OnEnterAsync(EnterMissionArgs args) {
    // The model is built before the change is started, so a missing builder or a failed build
    // leaves the next state unentered.
    auto model =
        Held<IMissionRuntimeModelBuilder>(App(), "mission model builder").Build(std::move(args.UseBoosters));
    Machine().Lead<PlayMissionGameState, std::shared_ptr<MissionRuntimeModel>>(std::move(model));
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> PlayMissionGameState::OnEnterAsync() {
    throw runtime::InvalidOperationException("Enter<PlayMissionGameState, MissionRuntimeModel> required!");
}

runtime::Task<> PlayMissionGameState::OnEnterAsync(std::shared_ptr<MissionRuntimeModel> model) {
    // Looked up before the flag is set, so a missing controller cannot leave pauses disabled. The
    // reference is used across the await, so the controller must last until the entry ends.
    auto& controller = Held<IPlayMissionController>(App(), "mission controller");
    _pauseDisabled = true;
    try {
        co_await controller.OnEnterMissionAsync(std::move(model));
    } catch (...) {
        // The state object is a single that serves later entries too, so a flag left set by a
        // failed entry would go on swallowing pauses.
        _pauseDisabled = false;
        throw;
    }
    _pauseDisabled = false;
}

runtime::Task<> PlayMissionGameState::OnExitAsync() {
    // Changes are not locked, so an exit can come while the entry is still waiting; clearing the
    // flag here covers that case.
    _pauseDisabled = false;
    return Held<IPlayMissionController>(App(), "mission controller").OnExitMissionAsync();
}

void PlayMissionGameState::OnApplicationPause(bool paused) {
    // The call is dropped, not stored: a pause or resume that arrives during the entry is not
    // repeated afterwards.
    if (_pauseDisabled)
        return;
    if (auto* controller = App().Resolve<runtime::di::WeakRef<IPlayMissionController>>()->Get())
        controller->OnApplicationPause(paused);
}

runtime::Task<> ExitMissionGameState::OnEnterAsync() {
    // A scale of 0 left behind by the mission would otherwise carry over into the location.
    App().Resolve<engine::World>()->GetTime().timeScale = 1;
    Machine().Lead<PlayLocationGameState>();
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> UnloadLocationGameState::OnEnterAsync() {
    auto& app = App();
    auto loader = app.Resolve<LoaderController>();
    auto modules = app.Resolve<app::IGameModulesService>();
    auto frames = app.Resolve<runtime::FrameScheduler>();

    loader->SetProgressValue(0);
    // Awaited before anything is taken down, so the loader is up while the location disappears.
    co_await loader->ShowLoaderAsync();
    // The modules shut down while their entities and the location's container still exist.
    co_await modules->ShutdownAsync(ModuleScope::Dynamic);
    for (ecs::IContextWrapper* context : app.Resolve<IEcsContexts>()->Contexts())
        context->RemoveAll();
    app.Resolve<LocationScope>()->Close();
    co_await app.Resolve<engine::SceneLoader>()->LoadSceneAsync(app.Resolve<ClientConfig>()->EmptySceneName);
    // The level's assets go only after the empty scene has replaced the one that used them.
    // Without a provider in the container the step is skipped.
    if (auto assets = app.TryResolve<app::IAssetProvider>())
        assets->Unload(app::AssetCategory::Level);
    co_await frames->NextFrame();
    Machine().Lead<LoadLocationGameState>();
}

// The order here is the order of binding and of GetAllTypes. Create looks a state up by class, so
// a state missing from this list comes back as null.
void AddGameStates(ContainerStateFactory& factory) {
    factory.Add<EntryPointGameState>();
    factory.Add<InitializeGameState>();
    factory.Add<EnterMissionGameState>();
    factory.Add<ExitMissionGameState>();
    factory.Add<PlayMissionGameState>();
    factory.Add<LoadLocationGameState>();
    factory.Add<PlayLocationGameState>();
    factory.Add<UnloadLocationGameState>();
}

} // namespace game
