/*
 * Registers the flower pot classes with the container and connects the plant signals to their
 * handlers. `InstallPlantBindings` has to run before `BindPlantSignals`, which resolves the
 * command processors bound by the first.
 */
#include "game/mission/plants/register_plant_types.hpp"

#include "game/mission/api/mission_signals.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/plants/plants.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/signal_bus.hpp"

namespace game {

void InstallPlantBindings(runtime::di::Container& c) {
    c.Bind<WateringPlantsActionProcessor, IActionProcessor>().AsSingle();
    c.Bind<ScrapPlantsActionProcessor, IActionProcessor>().AsSingle();
    // The command processors are resolved by their own class in `BindPlantSignals`; `AsSingle`
    // makes that the same object that serves the commands.
    c.Bind<WateringPlantsCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<ScrapPlantsGroupCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<GrowPlantsGroupCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<WateringPlantsSystem>().AsSingle();
    c.Bind<ScrappingPlantsSystem>().AsSingle();
    c.Bind<GrowingPlantsSystem>().AsSingle();
    c.Bind<ProductionSpoilSystem>().AsSingle();
}

void BindPlantSignals(MissionSignalHandlers& handlers, runtime::di::Container& c) {
    // Resolved once, here, and captured by value, so the handler keeps its own handle after this
    // function returns. The signal itself is passed by reference and is used only during the call.
    auto watering = c.Resolve<WateringPlantsCommandProcessor>();
    handlers.Bind<WateringPlantsCompleteSignal>(
        [watering](const WateringPlantsCompleteSignal& s) { watering->OnPlantsWatered(s); });
    auto scrapping = c.Resolve<ScrapPlantsGroupCommandProcessor>();
    handlers.Bind<ScrapPlantsCompleteSignal>(
        [scrapping](const ScrapPlantsCompleteSignal& s) { scrapping->OnPlantsScrapped(s); });
    auto growing = c.Resolve<GrowPlantsGroupCommandProcessor>();
    handlers.Bind<GrowPlantsCompleteSignal>(
        [growing](const GrowPlantsCompleteSignal& s) { growing->OnPlantsGrown(s); });
}

} // namespace game
