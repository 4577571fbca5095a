/*
 * Makes the station code known in two places: the preset classes go into the type registry by
 * name, and the controllers, processors and systems go into the container as single instances.
 */
#include "game/mission/stations/register_station_types.hpp"

#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/mission/stations/group_systems.hpp"
#include "game/mission/stations/simple_action_processors.hpp"
#include "game/mission/stations/station_group_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace {

template <typename T>
void Preset(runtime::ModuleBuilder& m, const std::string& name) {
    // `Class<T>` returns a type that depends on `T`, so the `template` keyword is needed for
    // `Implements` to parse as a member template.
    m.Class<T>("Game.Mission.Models." + name).template Implements<IActionRuntimeModel>();
}

} // namespace

void RegisterStationTypes(runtime::ModuleBuilder& m) {
    m.Interface<IActionRuntimeModel>("Game.Mission.Models.IActionRuntimeModel");
    // `MarkKind` in the station actions tests for these same six classes; a preset class added
    // here but not there makes `Create` throw.
    Preset<CustomerActionRuntimeModel>(m, "CustomerActionRuntimeModel");
    Preset<ItemProductionActionRuntimeModel>(m, "ItemProductionActionRuntimeModel");
    Preset<ScrapPlantsActionRuntimeModel>(m, "ScrapPlantsActionRuntimeModel");
    Preset<TrashcanActionRuntimeModel>(m, "TrashcanActionRuntimeModel");
    Preset<TrayActionRuntimeModel>(m, "TrayActionRuntimeModel");
    Preset<WateringPlantsActionRuntimeModel>(m, "WateringPlantsActionRuntimeModel");
}

void InstallStationBindings(runtime::di::Container& c) {
    // `GroupStateSystem` injects the interface, so the binding has to name it beside the class.
    c.Bind<StationGroupController, IStationGroupController>().AsSingle();
    c.Bind<ActionProcessors>().AsSingle();
    c.Bind<ActionController, IActionController>().AsSingle();
    // Both processors are bound under the same interface, so `IActionProcessor` has more than one
    // implementation.
    c.Bind<TrayActionProcessor, IActionProcessor>().AsSingle();
    c.Bind<TrashcanActionProcessor, IActionProcessor>().AsSingle();
    c.Bind<GroupStateSystem>().AsSingle();
    c.Bind<GroupTimeoutSystem>().AsSingle();
    c.Bind<ResetActionSystem>().AsSingle();
    c.Bind<ResolveActionSystem>().AsSingle();
}

} // namespace game
