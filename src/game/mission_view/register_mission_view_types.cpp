/*
 * Enters the mission view's types in the type registry under string names.
 * `RegisterMissionViewTypes` is the way in: it runs the local helpers for contracts, enums, visual
 * components and behaviours, then the registration functions of stations, characters, plants and
 * the hint hand, passing the same builder to each. A type added to one of the local groups needs
 * its own entry in the matching helper.
 */
#include "game/mission_view/api/register_mission_view_types.hpp"

#include "ecs/context_info.hpp"
#include "engine/input/pointer/collider_2d.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission_view/api/ground_click_area.hpp"
#include "game/mission_view/api/install_hint_hand.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/api/walkable_area.hpp"
#include "game/mission_view/characters/register_character_types.hpp"
#include "game/mission_view/clue_ref_view.hpp"
#include "game/mission_view/node_views.hpp"
#include "game/mission_view/plants/register_plant_types.hpp"
#include "game/mission_view/station_debugger_view.hpp"
#include "game/mission_view/stations/register_station_views.hpp"
#include "game/mission_view/tutorial_button.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace {

// Each name is paired with its enumerator explicitly, so reordering an enum leaves the pairs
// intact, while a new enumerator has no name until it gets a line here.
void RegisterEnums(runtime::ModuleBuilder& m) {
    m.Enum<ProductionIndicatorStatus>("Game.MissionView.ProductionIndicatorStatus")
        .Value("Off", ProductionIndicatorStatus::Off)
        .Value("On", ProductionIndicatorStatus::On);
    // `CalcPlantStatus` yields only `Blooming`, `Withering` and `Dead`. `None` serves the pot view
    // as the mark for "no fade running".
    m.Enum<PlantsStatus>("Game.MissionView.PlantsStatus")
        .Value("None", PlantsStatus::None)
        .Value("Growing", PlantsStatus::Growing)
        .Value("Blooming", PlantsStatus::Blooming)
        .Value("Withering", PlantsStatus::Withering)
        .Value("Dead", PlantsStatus::Dead);
    m.Enum<CustomerState>("Game.MissionView.CustomerState")
        .Value("Empty", CustomerState::Empty)
        .Value("Arriving", CustomerState::Arriving)
        .Value("Waiting", CustomerState::Waiting);
    m.Enum<AnimType>("Game.MissionView.AnimType")
        .Value("Order", AnimType::Order)
        .Value("Angry", AnimType::Angry)
        .Value("RandomIdle", AnimType::RandomIdle);
    m.Enum<HoldHandType>("Game.MissionView.HoldHandType")
        .Value("None", HoldHandType::None)
        .Value("Grabbing", HoldHandType::Grabbing)
        .Value("OpenPalmLow", HoldHandType::OpenPalmLow)
        .Value("OpenPalmHigh", HoldHandType::OpenPalmHigh)
        .Value("WideGrabbing", HoldHandType::WideGrabbing);
}

// Contracts carry a name and, where one extends another, a link to it. They have no fields; the
// concrete classes add those in their own entries.
void RegisterContracts(runtime::ModuleBuilder& m) {
    m.Interface<IEcsComponent>("Game.IEcsComponent");
    m.Interface<IStationEcsComponent>("Game.MissionView.IStationEcsComponent");
    m.Interface<IAnimatorEcsComponent>("Game.MissionView.IAnimatorEcsComponent");
    // This contract and the helper's below both extend `IAnimatorEcsComponent`, which is entered
    // just before them.
    m.Interface<IPlayerAnimatorEcsComponent>("Game.MissionView.IPlayerAnimatorEcsComponent")
        .Implements<IAnimatorEcsComponent>();
    m.Interface<IHelperCharacterEcsComponent>("Game.MissionView.IHelperCharacterEcsComponent")
        .Implements<IAnimatorEcsComponent>();
    m.Interface<IProductionIndicatorEcsComponent>("Game.MissionView.IProductionIndicatorEcsComponent");
    m.Interface<ITimeoutEcsComponent>("Game.MissionView.ITimeoutEcsComponent");
    m.Interface<ITimerWithExpireEcsComponent>("Game.MissionView.ITimerWithExpireEcsComponent");
    m.Interface<IPlantsEcsComponent>("Game.MissionView.IPlantsEcsComponent");
    // The skin view derives from `engine::Behaviour` and this contract alone, so its
    // `IEcsComponent` side comes through here. The prop skin's contract on the next line has no
    // such link; its view gets that side from `EcsViewBehaviour`.
    m.Interface<ISkinEcsComponent>("Game.MissionView.ISkinEcsComponent").Implements<IEcsComponent>();
    m.Interface<IPropSkinEcsComponent>("Game.MissionView.IPropSkinEcsComponent");
    m.Interface<IClueRefEcsComponent>("Game.MissionView.IClueRefEcsComponent");
    m.Interface<IStationDebuggerEcsComponent>("Game.MissionView.IStationDebuggerEcsComponent");
    m.Interface<ITutorialButtonEcsComponent>("Game.MissionView.ITutorialButtonEcsComponent");
}

// Declares the component and tags it with `VisualCtx` in one step, so that no entry in the list
// below can be left without the tag.
template <typename T>
void Visual(runtime::ModuleBuilder& m, std::string name) {
    // The `template` keyword is required because the type of the call's result depends on `T`;
    // without it the `<` after `Attr` would be read as a comparison.
    ecs::DeclareComponent<T>(m, std::move(name)).template Attr<VisualCtx>();
}

// Kept in alphabetical order, which makes a duplicate or an absent component easy to spot.
void RegisterComponents(runtime::ModuleBuilder& m) {
    Visual<VCatEcsComponent>(m, "Game.MissionView.VCatEcsComponent");
    Visual<VClueTransformRef>(m, "Game.MissionView.VClueTransformRef");
    Visual<VCustomer>(m, "Game.MissionView.VCustomer");
    Visual<VDynamicItem>(m, "Game.MissionView.VDynamicItem");
    Visual<VGroundClickArea>(m, "Game.MissionView.VGroundClickArea");
    Visual<VHelperCharacter>(m, "Game.MissionView.VHelperCharacter");
    Visual<VHelperCharacterUnlock>(m, "Game.MissionView.VHelperCharacterUnlock");
    Visual<VHelperPosition>(m, "Game.MissionView.VHelperPosition");
    Visual<VItemParent>(m, "Game.MissionView.VItemParent");
    Visual<VItemSocket>(m, "Game.MissionView.VItemSocket");
    // `PlantsEcsComponent::AddToEntity` sets this component to the view, and `PlantsVisualSystem`
    // reads the view back from it.
    Visual<VPlants>(m, "Game.MissionView.VPlants");
    Visual<VPlayerAnimator>(m, "Game.MissionView.VPlayerAnimator");
    Visual<VPlayerPlan>(m, "Game.MissionView.VPlayerPlan");
    Visual<VProductionIndicator>(m, "Game.MissionView.VProductionIndicator");
    Visual<VPropSkin>(m, "Game.MissionView.VPropSkin");
    Visual<VQuestParticleTarget>(m, "Game.MissionView.VQuestParticleTarget");
    Visual<VSkin>(m, "Game.MissionView.VSkin");
    Visual<VStation>(m, "Game.MissionView.VStation");
    Visual<VStationAnimator>(m, "Game.MissionView.VStationAnimator");
    Visual<VStationDebugger>(m, "Game.MissionView.VStationDebugger");
    Visual<VStationVFX>(m, "Game.MissionView.VStationVFX");
    Visual<VTimeout>(m, "Game.MissionView.VTimeout");
    Visual<VTimer>(m, "Game.MissionView.VTimer");
    Visual<VTimerPosition>(m, "Game.MissionView.VTimerPosition");
    Visual<VTimerWithExpire>(m, "Game.MissionView.VTimerWithExpire");
    Visual<VTransform>(m, "Game.MissionView.VTransform");
    Visual<VTrashCan>(m, "Game.MissionView.VTrashCan");
    Visual<VTutorialButton>(m, "Game.MissionView.VTutorialButton");
    // `WateringCanVisualSystem` takes a reference from this component and holds it between frames,
    // where the pots' views are read anew each time.
    Visual<VWateringCan>(m, "Game.MissionView.VWateringCan");
}

// A behaviour without `Field` entries, such as `TrashCanEcsComponent`, is entered with its type,
// base and interfaces only. A new member stays out of the registry until it is listed here.
void RegisterBehaviours(runtime::ModuleBuilder& m) {
    // Entered as a plain behaviour without `IEcsComponent`, like `WalkableArea` and `SceneView`
    // below.
    m.Class<SceneEcsEntity>("Game.SceneEcsEntity")
        .Base<engine::Behaviour>()
        .Field("Autobind", &SceneEcsEntity::Autobind)
        .Field("LogicType", &SceneEcsEntity::LogicType)
        .Field("LogicId", &SceneEcsEntity::LogicId)
        .Field("IncludeChildren", &SceneEcsEntity::IncludeChildren);
    m.Class<WalkableArea>("Game.MissionView.WalkableArea")
        .Base<engine::Behaviour>()
        .Field("Area", &WalkableArea::Area)
        .Field("CellSize", &WalkableArea::CellSize)
        .Field("Blocked", &WalkableArea::Blocked);
    // Its contract `ISceneView` is entered by `RegisterMissionViewTypes` itself, not by
    // `RegisterContracts`.
    m.Class<SceneView>("Game.SceneView")
        .Base<engine::Behaviour>()
        .Implements<ISceneView>()
        .Field("AdditionalObjects", &SceneView::AdditionalObjects);

    m.Class<GroundClickAreaEcsComponent>("Game.MissionView.GroundClickAreaEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>();
    // Both interfaces are listed because `ITutorialButtonEcsComponent` is entered without a link
    // to `IEcsComponent`. The clue and debugger views below do the same for that reason.
    m.Class<TutorialButton>("Game.MissionView.TutorialButton")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<ITutorialButtonEcsComponent>()
        .Field("ButtonCollider", &TutorialButton::ButtonCollider);
    m.Class<TransformEcsComponent>("Game.MissionView.TransformEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("Node", &TransformEcsComponent::Node);
    m.Class<TrashCanEcsComponent>("Game.MissionView.TrashCanEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>();
    m.Class<TimerPositionEcsComponent>("Game.MissionView.TimerPositionEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("TimerPosition", &TimerPositionEcsComponent::TimerPosition);
    m.Class<HelperPositionEcsComponent>("Game.MissionView.HelperPositionEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("HelperPosition", &HelperPositionEcsComponent::HelperPosition);
    m.Class<ClueRefEcsComponent>("Game.MissionView.ClueRefEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<IClueRefEcsComponent>()
        .Field("DefaultNode", &ClueRefEcsComponent::DefaultNode)
        .Field("ReadyNodes", &ClueRefEcsComponent::ReadyNodes);
    m.Class<StationGroupDebuggerEcsComponent>("Game.MissionView.StationGroupDebuggerEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<IStationDebuggerEcsComponent>();
}

} // namespace

// In this order the interfaces are entered before the classes whose `Implements` entries name
// them: `ISceneView` and the contracts come ahead of the behaviours here and of the plant views.
void RegisterMissionViewTypes(runtime::ModuleBuilder& m) {
    m.Interface<ISceneView>("Game.ISceneView");
    RegisterContracts(m);
    RegisterEnums(m);
    RegisterComponents(m);
    RegisterBehaviours(m);
    RegisterStationItemCustomerViewTypes(m);
    RegisterCharacterTypes(m);
    // Enters the view types only. The plant systems are bound separately by
    // `InstallPlantViewBindings`, which takes a container instead of a builder.
    RegisterPlantTypes(m);
    RegisterHintHandTypes(m);
}

} // namespace game
