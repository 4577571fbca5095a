/*
 * Puts the production processors and systems into a container as single objects and connects two
 * signals to the processors that answer them. The bindings have to be installed before the signal
 * handlers, because the latter resolve the processors by their own classes.
 */
#include "game/mission/production/register_production_types.hpp"

#include "game/mission/api/mission_ecs_factory.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/production/item_production.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/signal_bus.hpp"

namespace game {

void InstallProductionBindings(runtime::di::Container& c) {
    c.Bind<ItemProductionActionProcessor, IActionProcessor>().AsSingle();
    c.Bind<ItemProductionCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<ItemExpirationCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<ItemProductionSystem>().AsSingle();
    c.Bind<ItemRemovalSystem>().AsSingle();
}

void BindProductionSignals(MissionSignalHandlers& handlers, runtime::di::Container& c) {
    // The lambda below captures this handle by copy, so the handler does not use `c` after the
    // function returns.
    auto production = c.Resolve<ItemProductionCommandProcessor>();
    handlers.Bind<ItemProductionCompleteSignal>(
        [production](const ItemProductionCompleteSignal& s) { production->OnProductionComplete(s); });
    auto expiry = c.Resolve<ItemExpirationCommandProcessor>();
    handlers.Bind<ItemExpiredSignal>([expiry](const ItemExpiredSignal& s) { expiry->OnItemExpired(s); });
}

} // namespace game
