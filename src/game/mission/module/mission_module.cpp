/*
 * Assembles the mission inside the location's container and connects it to the application. The
 * installer binds services, processors, systems and views, leaving out certain scene-dependent
 * bindings when a parent container already gives them. Signal handlers are wired after that, once
 * the processors can be resolved. The registrator then resolves the systems and puts them into the
 * logic and visual features in a deliberate order. The initializer publishes the mission
 * controller and the command dispatcher through weak holders, and shutdown empties those holders
 * again.
 */
#include "game/mission/module/mission_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/modules/ecs_systems.hpp"
#include "engine/navigation/nav_grid.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/economy/api/price_processor.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/boosters/booster_systems.hpp"
#include "game/mission/boosters/register_booster_types.hpp"
#include "game/mission/clues/clue_disposal_system.hpp"
#include "game/mission/clues/clue_system.hpp"
#include "game/mission/clues/install_clues.hpp"
#include "game/mission/commands/await_state.hpp"
#include "game/mission/commands/queue_systems.hpp"
#include "game/mission/commands/register_command_types.hpp"
#include "game/mission/customers/customers_system.hpp"
#include "game/mission/customers/register_customer_types.hpp"
#include "game/mission/flow/end_level_animation_controller.hpp"
#include "game/mission/flow/mission_end_system.hpp"
#include "game/mission/flow/mission_soft_currency_reward_processor.hpp"
#include "game/mission/flow/play_mission_controller.hpp"
#include "game/mission/goals/quest_system.hpp"
#include "game/mission/interaction/register_interaction_types.hpp"
#include "game/mission/mission_data.hpp"
#include "game/mission/mission_ecs_factory.hpp"
#include "game/mission/module/mission_screens_adapter.hpp"
#include "game/mission/movement/input_system.hpp"
#include "game/mission/movement/movement_systems.hpp"
#include "game/mission/plants/plants.hpp"
#include "game/mission/plants/register_plant_types.hpp"
#include "game/mission/production/item_production.hpp"
#include "game/mission/production/register_production_types.hpp"
#include "game/mission/stations/group_systems.hpp"
#include "game/mission/stations/register_station_types.hpp"
#include "game/mission_view/api/install_booster_purchase.hpp"
#include "game/mission_view/api/install_hint_hand.hpp"
#include "game/mission_view/api/walkable_area.hpp"
#include "game/mission_view/characters/character_systems.hpp"
#include "game/mission_view/characters/register_character_types.hpp"
#include "game/mission_view/characters/scene_character_views.hpp"
#include "game/mission_view/continuation/continuation_screens.hpp"
#include "game/mission_view/customers/customer_systems.hpp"
#include "game/mission_view/customers/register_customer_views.hpp"
#include "game/mission_view/items/item_systems.hpp"
#include "game/mission_view/items/register_item_views.hpp"
#include "game/mission_view/items/scene_item_view_factory.hpp"
#include "game/mission_view/movement/scene_movement.hpp"
#include "game/mission_view/plants/plants_systems.hpp"
#include "game/mission_view/plants/register_plant_types.hpp"
#include "game/mission_view/screens/mission_screens_module.hpp"
#include "game/mission_view/stations/register_station_views.hpp"
#include "game/mission_view/stations/station_systems.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/timer_system.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/di/signal_bus.hpp"
#include "runtime/errors.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace {

namespace di = runtime::di;

/// Declares the mission's signals on the location's bus and binds their one handler each, once the
/// container is finished (the handlers are the processors the dispatcher uses).
class MissionSignalWiring final : public di::IInitializable {
public:
    using Inject = di::Inject<di::SignalBus&, di::Container&>;
    // Only stores references and prepares the handler set. Nothing is resolved from the container
    // here, since that waits for `Initialize`.
    MissionSignalWiring(di::SignalBus& bus, di::Container& container)
        : _bus(bus)
        , _container(container)
        , _handlers(bus) {}
    void Initialize() override {
        // The signals are declared first, because the handlers bound below attach to signals the
        // bus must already know.
        DeclareMissionSignals(_bus);
        BindCommandSignals(_handlers, _container);
        BindCustomerSignals(_handlers, _container);
        BindProductionSignals(_handlers, _container);
        BindPlantSignals(_handlers, _container);
    }

private:
    di::SignalBus& _bus;
    di::Container& _container;
    // Built from the bus, and a member, so the handlers live as long as this object does. The
    // wiring must therefore stay alive for the whole mission.
    MissionSignalHandlers _handlers;
};

/// Whether a container above already gives T (a test, or a location with its own walkable grid).
template <typename T>
bool GivenAbove(di::Container& c) {
    // Looks only from the parent upwards, so a binding made in `c` itself does not count. A
    // container without a parent gives false, and the mission then binds its own default. The
    // question is asked during installation, so the parent's bindings must be in place by then.
    return c.Parent() && c.Parent()->TryResolve<T>() != nullptr;
}

// Resolves a system by its class and converts it to the interface, so that different systems fit
// into one registration list. The system must have been bound by the installer.
template <typename T>
std::shared_ptr<ecs::ISystem> Sys(di::Container& c) {
    return c.Resolve<T>();
}

/// The location scene's mission area, looked up on first use.
void BindMissionArea(di::Container& c) {
    c.Bind<ISceneView>()
        .FromMethod([](di::Container& k) -> std::shared_ptr<ISceneView> {
            const std::string_view name = MissionModuleInstaller::MissionAreaName;
            // Both the name and the missing parent are required, so a nested object that is also
            // called "MissionArea" is not taken. The first match wins. The returned pointer has an
            // empty owner: it points at the view but never deletes it, as the scene owns the
            // component. It must not be used after the scene is unloaded.
            for (SceneView* view : k.Resolve<engine::World>()->FindObjectsOfType<SceneView>(true))
                if (view->Owner().Name() == name && !view->GetTransform().Parent())
                    return std::shared_ptr<ISceneView>(std::shared_ptr<ISceneView>{}, view);
            // Thrown on the first resolve of `ISceneView`, not while binding, because the search
            // runs only then.
            throw runtime::InvalidOperationException("No " + std::string(name) +
                                                     " with a scene view in the loaded scenes");
        })
        .AsSingle();
}

} // namespace

// Fills the location's container. The conditional bindings let a parent supply its own scene view,
// item views, movement scene, path finder or screens, and everything else is bound here in any
// case. The factory lambdas run on resolve, so they may use services that are bound further down.
void MissionModuleInstaller::Bind(di::Container& c) {
    if (!GivenAbove<ISceneView>(c))
        BindMissionArea(c);
    BindPlayMissionController(c);
    c.Bind<MissionSoftCurrencyRewardProcessor, IRewardProcessor>().AsSingle();
    c.Bind<MissionData, IMissionData>().AsSingle();
    c.Bind<MissionEcsFactory, IMissionEcsFactory>().AsSingle();
    // The bus is bound in this container, so the mission's signals and handlers are tied to the
    // location and not to the application.
    c.Bind<di::SignalBus>().AsSingle();
    // Nobody asks for the wiring by type, so it has to be created eagerly; otherwise no signal
    // would have a handler.
    c.Bind<MissionSignalWiring>().AsEager();

    InstallCommandBindings(c);
    InstallStationBindings(c);
    InstallInteractionBindings(c);
    InstallProductionBindings(c);
    InstallPlantBindings(c);
    InstallCustomerBindings(c);
    InstallBoosterBindings(c);
    InstallClueBindings(c);
    c.Bind<QuestSystem>().AsSingle();
    c.Bind<MissionEndSystem>().AsSingle();

    InstallItemViewBindings(c);
    // `MissionEcsFactory` receives this factory, so a replacement from above also changes how it
    // makes item views.
    if (!GivenAbove<IItemViewFactory>(c))
        c.Bind<SceneItemViewFactory, IItemViewFactory>().AsSingle();
    c.Bind<SceneCharacterViews, ICharacterSceneViews>().AsSingle();
    if (!GivenAbove<IMovementScene>(c))
        c.Bind<SceneMovement, IMovementScene>()
            .FromMethod([](di::Container& k) {
                // The camera is looked up by the number of its `GameCameraType` written as text.
                // This has to be the same key under which the camera was bound.
                auto camera = k.TryResolve<di::WeakRef<engine::Camera>>(
                    std::to_string(static_cast<int>(GameCameraType::World)));
                // A missing camera binding is no error here: the scene then gets an empty weak
                // reference. This allows a location to start without a world camera.
                return std::make_shared<SceneMovement>(k.Resolve<IEcsContexts>()->Visual(),
                                                       camera ? *camera : di::WeakRef<engine::Camera>());
            })
            .AsSingle();
    if (!GivenAbove<IMissionPathFinder>(c))
        c.Bind<IMissionPathFinder>()
            .FromMethod([](di::Container& k) -> std::shared_ptr<IMissionPathFinder> {
                // The scene view may come from above and be another class than `SceneView`. The
                // cast then gives null, and the code falls through to the straight path finder.
                const auto* view = dynamic_cast<const SceneView*>(k.Resolve<ISceneView>().get());
                const auto* floor = view ? view->Owner().GetComponent<WalkableArea>() : nullptr;
                // The grid is built once, when the path finder is first resolved, so later changes
                // to the walkable area do not reach it.
                if (floor)
                    return std::make_shared<GridPathFinder>(floor->BuildGrid());
                // Without a `WalkableArea` on the mission area's object there is no grid to
                // search, so this simpler finder takes over.
                return std::make_shared<StraightPathFinder>();
            })
            .AsSingle();
    InstallCustomerViewBindings(c);
    InstallCharacterBindings(c);
    InstallStationViewBindings(c);
    InstallPlantViewBindings(c);
    InstallBoosterPurchaseBindings(c);
    InstallHintHandBindings(c);
    InstallContinuationBindings(c);
    InstallMissionScreenBindings(c);
    c.Bind<MissionFailAdapter, IMissionFailController>()
        .FromMethod([](di::Container& k) {
            // The adapter keeps a bare reference to the controller, so the container has to hold
            // the controller for as long as the adapter is used.
            return std::make_shared<MissionFailAdapter>(*k.Resolve<IPlayMissionController>());
        })
        .AsSingle();
    if (!GivenAbove<IMissionScreens>(c))
        c.Bind<MissionScreensAdapter, IMissionScreens>()
            .FromMethod([](di::Container& k) {
                // Passes the container itself along, because the adapter looks up the heads-up
                // display's mediator at each effect call and not at construction.
                return std::make_shared<MissionScreensAdapter>(*k.Resolve<ui::IScreenManager>(), k);
            })
            .AsSingle();
}

// Resolving happens here, in the order of the lists, since a braced list is evaluated from left to
// right. A system's constructor can therefore run before those of the systems listed after it.
void MissionModuleEcsRegistrator::RegisterEcsSystems(di::Container& c, app::IEcsSystems& systems) {
    // The order is part of the behaviour: a system sees the changes made by those before it in the
    // same pass. Quests stand at the start, and the mission's end is checked after the gameplay
    // systems of this list. The reference cleanup stays last here, so the systems before it can
    // still use what it clears.
    systems.Register(MissionFeature::Logic(), {Sys<QuestSystem>(c),
                                               Sys<MissionTimerSystem>(c),
                                               Sys<BufferDequeueSystem>(c),
                                               Sys<ClueSystem>(c),
                                               Sys<ClueDisposalSystem>(c),
                                               Sys<InputSystem>(c),
                                               Sys<PositionSystem>(c),
                                               Sys<TraversalSystem>(c),
                                               Sys<ItemProductionSystem>(c),
                                               Sys<WateringPlantsSystem>(c),
                                               Sys<ScrappingPlantsSystem>(c),
                                               Sys<GrowingPlantsSystem>(c),
                                               Sys<InteractionCommandBufferSystem>(c),
                                               Sys<AwaitStateSystem>(c),
                                               Sys<GroupStateSystem>(c),
                                               Sys<GroupTimeoutSystem>(c),
                                               Sys<ResolveActionSystem>(c),
                                               Sys<CustomersSystem>(c),
                                               Sys<ResetActionSystem>(c),
                                               Sys<ProductionSpoilSystem>(c),
                                               Sys<MissionEndSystem>(c),
                                               Sys<LogicRefCleanupSystem>(c)});
    systems.Register(MissionFeature::Visual(),
                     {Sys<ItemRemovalSystem>(c), Sys<ItemCreationVisualSystem>(c),
                      Sys<ItemSocketVisualSystem>(c), Sys<ParticleTargetInitVisualSystem>(c),
                      Sys<OrderVisualSystem>(c), Sys<PlayerVisualSystem>(c), Sys<TimeoutVisualSystem>(c),
                      Sys<HelperCharacterVisualSystem>(c), Sys<PlayerPlanVisualSystem>(c),
                      Sys<ProductionIndicatorVisualSystem>(c), Sys<StationAnimationsVisualSystem>(c),
                      Sys<PlantsVisualSystem>(c), Sys<WateringCanVisualSystem>(c)});
    // A second registration under the same logic feature, made after the main list, so the booster
    // systems follow it. Merging them into the list above would change their place in the order.
    systems.Register(MissionFeature::Logic(),
                     {Sys<BoosterUseBeforeMissionSystem>(c), Sys<BoosterEffectApplySystem>(c),
                      Sys<BoosterAutoDeleteSystem>(c), Sys<AutoWateringBoosterSystem>(c),
                      Sys<InstantTimersBoosterSystem>(c)});
}

// Takes shared ownership of the controller and the dispatcher, next to the weak holders through
// which others reach them. The holders stay untouched until `InitializeAsync`.
MissionModuleInitializer::MissionModuleInitializer(std::shared_ptr<IPlayMissionController> controller,
                                                   di::WeakRef<IPlayMissionController> controllerHolder,
                                                   std::shared_ptr<ICommandDispatcher> dispatcher,
                                                   di::WeakRef<ICommandDispatcher> dispatcherHolder)
    : _controller(std::move(controller))
    , _controllerHolder(std::move(controllerHolder))
    , _dispatcher(std::move(dispatcher))
    , _dispatcherHolder(std::move(dispatcherHolder)) {}

runtime::Task<> MissionModuleInitializer::InitializeAsync() {
    // The holder is weak and does not keep the controller alive; this object's own shared pointer
    // does.
    _controllerHolder.Set(_controller);
    _dispatcherHolder.Set(_dispatcher);
    return runtime::Task<>::CompletedTask();
}

// Clears the holders while the shared pointers still exist, so outside code finds them empty
// before the mission's objects are destroyed.
runtime::Task<> MissionModuleInitializer::ShutdownAsync() {
    _controllerHolder.Clear();
    _dispatcherHolder.Clear();
    return runtime::Task<>::CompletedTask();
}

} // namespace game
