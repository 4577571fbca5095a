// The flower pots' place in the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

class MissionSignalHandlers;

/// Binds the watering and cutting action processors (as `IActionProcessor`), the three plant command
/// processors (each under its own class and as `ICommandProcessor`) and the four plant systems. Their
/// places in "Mission.Logic": `WateringPlantsSystem`, `ScrappingPlantsSystem`, `GrowingPlantsSystem`
/// right after `ItemProductionSystem`, in that order; `ProductionSpoilSystem` after `ResetActionSystem`.
void InstallPlantBindings(runtime::di::Container& container);

/// Binds the handlers of `WateringPlantsCompleteSignal`, `ScrapPlantsCompleteSignal` and
/// `GrowPlantsCompleteSignal` to the container's processors.
void BindPlantSignals(MissionSignalHandlers& handlers, runtime::di::Container& container);

} // namespace game
