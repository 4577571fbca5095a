/*
 * Puts a loaded location together: binds its services, screens and systems into the location's
 * container, hands the systems over by feature, starts the tutorial and clears queued notices at
 * shutdown. Binding comes first, because the registrator resolves the systems from the same
 * container. Two helpers publish the location's controller, mission builder and camera to the
 * application through holders when they are initialized, and empty those holders on disposal.
 */
#include "game/location/module/play_location_module.hpp"

#include "app/modules/ecs_systems.hpp"
#include "app/native/rate_us_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/location/api/daily_bonus_controller.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/progress_reward_controller.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/builder/mission_runtime_model_builder.hpp"
#include "game/location/location_state_bindings.hpp"
#include "game/location/play/active_mission_controller.hpp"
#include "game/location/play/play_location_controller.hpp"
#include "game/location/play/rate_us_controller.hpp"
#include "game/location/screens/install_location_screens.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/location/skins/install_skin_bindings.hpp"
#include "game/location/skins/visual_skin_system.hpp"
#include "game/location/systems/helper_unlock_system.hpp"
#include "game/location/systems/location_animation.hpp"
#include "game/location/systems/upgrade_systems.hpp"
#include "game/location/windows/install_location_windows.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/global_systems.hpp"
#include "game/shell/api/location_camera.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/api/timer_system.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/api/visual_ecs_binder.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/install_tutorial_views.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace di = runtime::di;

namespace {

/// The florist's plan marks as the skins switch their group split.
class PlayerPlanSkins final : public IPlayerPlanSkins {
public:
    void SetGroupSplit(const VPlayerPlan& plan, bool isGroupSplit) override {
        SetPlanGroupSplit(plan, isGroupSplit);
    }
};

/// Once the container is finished: its processors and screens join the application's registries, and
/// the application reaches the location's controller and mission builder through their holders.
class LocationPublisher final : public di::IInitializable, public di::IDisposable {
public:
    using Inject = di::Inject<di::Container&, di::WeakRef<IPlayLocationController>,
                              di::WeakRef<IMissionRuntimeModelBuilder>>;
    LocationPublisher(di::Container& container, di::WeakRef<IPlayLocationController> controller,
                      di::WeakRef<IMissionRuntimeModelBuilder> builder)
        : _container(container)
        , _controllerHolder(std::move(controller))
        , _builderHolder(std::move(builder)) {}

    void Initialize() override {
        // Processors and screens join before the holders are filled, so code that reaches the
        // controller through its holder finds them already registered.
        _container.Resolve<IFinanceProcessor>()->Resolve(_container);
        _container.Resolve<ui::IScreenManager>()->Resolve(_container);
        // Kept as members for two reasons: they hold both objects until `Dispose`, and they let
        // `Dispose` recognise its own entries in the holders.
        _controller = _container.Resolve<IPlayLocationController>();
        _builder = _container.Resolve<IMissionRuntimeModelBuilder>();
        _controllerHolder.Set(_controller);
        _builderHolder.Set(_builder);
    }
    void Dispose() override {
        // Cleared only if the holder still has this location's controller. If another location has
        // published its own in the meantime, that one must stay.
        if (_controllerHolder.Get() == _controller.get())
            _controllerHolder.Clear();
        if (_builderHolder.Get() == _builder.get())
            _builderHolder.Clear();
        // Released last, because the comparisons above need the pointers.
        _controller.reset();
        _builder.reset();
    }

private:
    di::Container& _container;
    di::WeakRef<IPlayLocationController> _controllerHolder;
    di::WeakRef<IMissionRuntimeModelBuilder> _builderHolder;
    std::shared_ptr<IPlayLocationController> _controller;
    std::shared_ptr<IMissionRuntimeModelBuilder> _builder;
};

/// While the location is loaded, the application reaches the location scene's camera (which draws the
/// world and its effects) through the holders of the world and effects cameras.
class LocationCameras final : public di::IInitializable, public di::IDisposable {
public:
    using Inject = di::Inject<di::Container&>;
    explicit LocationCameras(di::Container& container)
        : _container(container) {}

    void Initialize() override {
        // Looked up once; a main camera that appears later is not picked up.
        engine::Camera* camera = engine::Camera::Main(*_container.Resolve<engine::World>());
        if (!camera) {
            runtime::Log::Warning("The location scene has no camera: taps on the world are ignored");
            // No holder has been filled at this point, so `Dispose` has nothing to clear.
            return;
        }
        // The scene owns the camera; the holders only point at it until the location is unloaded.
        const std::shared_ptr<engine::Camera> pointing(std::shared_ptr<engine::Camera>(), camera);
        // Both camera types get the same camera. A type for which the container has no holder is
        // skipped.
        for (const GameCameraType id : {GameCameraType::World, GameCameraType::FxOverlay})
            if (auto holder = Holder(id)) {
                // `pointing` was made with an empty owner: it carries the address without a
                // reference count, so letting go of it cannot destroy the camera.
                holder->Set(pointing);
                // Only holders that were really filled are remembered. This relies on copies of a
                // holder referring to the same slot, so that clearing the copy clears what the
                // application sees.
                _filled.push_back(*holder);
            }
    }
    void Dispose() override {
        for (const auto& holder : _filled)
            holder.Clear();
        _filled.clear();
    }

private:
    // The holders are bound under the number of the camera type written as text, so the type with
    // value 2 is looked up as "2". Renumbering the enum changes the keys and must be matched where
    // the holders are bound.
    std::shared_ptr<di::WeakRef<engine::Camera>> Holder(GameCameraType id) const {
        return _container.TryResolve<di::WeakRef<engine::Camera>>(std::to_string(static_cast<int>(id)));
    }

    di::Container& _container;
    std::vector<di::WeakRef<engine::Camera>> _filled;
};

// Gives the first scene view found, or null when there is none, which the controller's services
// accept.
ISceneView* FindLocationSceneView(di::Container& c) {
    for (SceneView* view : c.Resolve<engine::World>()->FindObjectsOfType<SceneView>(true))
        return view;
    return nullptr;
}

// Resolves a system by its class and returns it as the common interface, so that one list can hold
// different systems. The class itself must be bound, not just an interface of it.
template <typename T>
std::shared_ptr<ecs::ISystem> System(di::Container& c) {
    return c.Resolve<T>();
}

} // namespace

// Fills the location's container. The order of the system bindings here does not decide the order
// in which the systems are registered; the lists in `RegisterEcsSystems` do.
void PlayLocationModuleInstaller::Bind(di::Container& c) {
    // The task scope is taken from the `LocationScope` rather than created here, so tasks the
    // controller starts through it belong to the loaded location. The scope must be resolvable
    // before this call.
    c.Bind<runtime::TaskScope>().FromInstance(c.Resolve<LocationScope>()->Tasks());
    InstallLocationStateLocationBindings(c);
    c.Bind<ActiveMissionController, IActiveMissionController>().AsSingle();
    c.Bind<RateUsController, IRateUsController>().AsSingle();
    c.Bind<LocationAnimationController, ILocationAnimationController>().AsSingle();
    InstallLocationCameraBindings(c);
    // The cheats object is a member of this installer and not made by the container, so the
    // installer has to live as long as the container.
    _cheats.Bind(c);
    c.Bind<PlayLocationController, IPlayLocationController>()
        .FromMethod([](di::Container& k) {
            // The services are passed as one struct, most of them as references. The shared
            // pointers that `Resolve` returns end with this statement, so the container must keep
            // the services alive as long as the controller. `Camera` and `SceneView` are plain
            // pointers and may be null; the others are dereferenced at once and must exist.
            return std::make_shared<PlayLocationController>(PlayLocationController::Services{
                .Game = *k.Resolve<GameContext>(),
                .Visual = *k.Resolve<VisualContext>(),
                .Serialization = *k.Resolve<app::ISerializationService>(),
                .Sound = *k.Resolve<ISoundService>(),
                .Missions = *k.Resolve<IActiveMissionController>(),
                .DailyBonus = *k.Resolve<IDailyBonusController>(),
                .ProgressRewards = *k.Resolve<IProgressRewardController>(),
                .Tutorial = *k.Resolve<ITutorialController>(),
                .LockScreen = *k.Resolve<LockScreenView>(),
                .Runner = *k.Resolve<IEcsRunner>(),
                .Binder = *k.Resolve<IVisualEcsBinder>(),
                .Animation = *k.Resolve<ILocationAnimationController>(),
                .Screens = *k.Resolve<ui::IScreenManager>(),
                .Upgrades = *k.Resolve<IUpgradesController>(),
                .RateUs = *k.Resolve<IRateUsController>(),
                .Finance = *k.Resolve<IFinanceProcessor>(),
                .Locations = *k.Resolve<ILocationsService>(),
                .Config = *k.Resolve<ClientConfig>(),
                .Tasks = *k.Resolve<runtime::TaskScope>(),
                .Camera = k.TryResolve<ILocationCameraController>().get(),
                .SceneView = FindLocationSceneView(k),
            });
        })
        .AsSingle();
    // `LocationPublisher` resolves the mission builder when it is initialized, so this binding
    // must be present by then.
    InstallMissionBuilderBindings(c);
    c.Bind<PlayerPlanSkins, IPlayerPlanSkins>().AsSingle();
    InstallSkinBindings(c);

    // These seven systems need both a binding here and an entry in `RegisterEcsSystems`; a binding
    // alone does not register a system.
    c.Bind<UpgradeInitializeSystem>().AsSingle();
    c.Bind<UpgradeUnlockSystem>().AsSingle();
    c.Bind<UpgradeDeliveryTimeFixSystem>().AsSingle();
    c.Bind<UpgradeDeliverySystem>().AsSingle();
    c.Bind<UpgradeAutoBuySystem>().AsSingle();
    c.Bind<HelperUnlockSystem>().AsSingle();
    c.Bind<LocationAnimationSystem>().AsSingle();

    InstallLocationScreenBindings(c);
    InstallLocationWindowBindings(c);
    InstallTutorialViewBindings(c);
    // Nothing here asks for these two by class; they do their work through `IInitializable` and
    // `IDisposable`.
    c.Bind<LocationPublisher>().AsSingle();
    c.Bind<LocationCameras>().AsSingle();
}

// Registers the systems under three features. Each one is resolved on the spot, so the bindings
// must be complete before this is called, including those of the systems that `Bind` does not name
// itself.
void PlayLocationModuleEcsRegistrator::RegisterEcsSystems(di::Container& c, app::IEcsSystems& systems) {
    systems.Register(FeatureIds::LocationGlobal, {System<GlobalCleanupSystem>(c), System<GlobalTickSystem>(c),
                                                  System<GlobalTimerSystem>(c)});
    // Systems are handed over in list order: upgrades are initialized, then unlocked, then have
    // their delivery time fixed before delivery and automatic buying. Place a new system by what
    // has to come before it.
    systems.Register(FeatureIds::LocationLogic,
                     {System<LocationTimerSystem>(c), System<UpgradeInitializeSystem>(c),
                      System<UpgradeUnlockSystem>(c), System<UpgradeDeliveryTimeFixSystem>(c),
                      System<UpgradeDeliverySystem>(c), System<UpgradeAutoBuySystem>(c),
                      System<HelperUnlockSystem>(c), System<LocationAnimationSystem>(c)});
    systems.Register(FeatureIds::LocationVisual, {System<VisualSkinSystem>(c)});
}

// Starts the tutorial within the call and returns a finished task, so the caller has nothing to
// wait for.
runtime::Task<> PlayLocationModuleInitializer::InitializeAsync() {
    _tutorial.TryStartTutorial();
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> PlayLocationModuleInitializer::ShutdownAsync() {
    // Empties the queue, so that notices still waiting do not carry over past the location's
    // shutdown.
    _notices.ClearQueue();
    return runtime::Task<>::CompletedTask();
}

} // namespace game
