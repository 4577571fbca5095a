/*
 * Registers the mission's interaction command processors in the location's container. Each is
 * bound both under its own class and as `ICommandProcessor`, so code can ask for one particular
 * processor or for the common interface.
 */
#include "game/mission/interaction/register_interaction_types.hpp"

#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/interaction/interaction_command_processors.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/signal_bus.hpp"

namespace game {

void InstallInteractionBindings(runtime::di::Container& c) {
    c.Bind<InteractionCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<RequestItemCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<ItemTransferCommandProcessor, ICommandProcessor>().AsSingle();
}

} // namespace game
