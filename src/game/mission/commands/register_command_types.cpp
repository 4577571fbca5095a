/*
 * Wires the command feature into the program in three stages. `RegisterCommandTypes` gives the
 * classes their registry names, `InstallCommandBindings` tells the container how to make the
 * dispatcher, processors and systems, and `BindCommandSignals` connects two processors to the
 * signals that finish a wait or a walk. The last stage resolves what the second has bound, so it
 * has to come after it.
 */
#include "game/mission/commands/register_command_types.hpp"

#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/api/movement_scene.hpp"
#include "game/mission/api/path_finding.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/commands/await_state.hpp"
#include "game/mission/commands/command_dispatcher.hpp"
#include "game/mission/commands/order_command_processors.hpp"
#include "game/mission/commands/queue_systems.hpp"
#include "game/mission/movement/input_system.hpp"
#include "game/mission/movement/movement_systems.hpp"
#include "game/mission/movement/traversal_command_processor.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace di = runtime::di;

namespace {

// Registers a command class under the common name prefix, as a direct implementer of `Base`, which
// is `ICommand` unless the caller names another interface.
template <typename T, typename Base = ICommand>
void Command(runtime::ModuleBuilder& m, const std::string& name) {
    m.Class<T>("Game.Mission.Commands." + name).template Implements<Base>();
}

} // namespace

void RegisterCommandTypes(runtime::ModuleBuilder& m) {
    m.Interface<ICommand>("Game.Mission.Commands.ICommand");
    m.Interface<ICommandModel>("Game.Mission.Commands.ICommandModel").Implements<ICommand>();
    m.Interface<IItemTransferCommand>("Game.Mission.Commands.IItemTransferCommand").Implements<ICommand>();
    Command<TraversalCommand>(m, "TraversalCommand");
    Command<InteractionCommand>(m, "InteractionCommand");
    Command<RequestItemCommand>(m, "RequestItemCommand");
    Command<AwaitStateCommand>(m, "AwaitStateCommand");
    Command<GenerateCustomerCommand>(m, "GenerateCustomerCommand");
    Command<PaymentCommand>(m, "PaymentCommand");
    Command<ItemProductionCommand>(m, "ItemProductionCommand");
    Command<ItemExpirationCommand>(m, "ItemExpirationCommand");
    Command<WateringPlantsCommand>(m, "WateringPlantsCommand");
    Command<ScrapPlantsCommand>(m, "ScrapPlantsCommand");
    Command<GrowPlantsGroupCommand>(m, "GrowPlantsGroupCommand");
    // Listed under `ICommandModel`, which was itself registered above as an `ICommand`.
    Command<ItemsDumpCommand, ICommandModel>(m, "ItemsDumpCommand");
    Command<OrderCommand>(m, "OrderCommand");
    // The three concrete orders name `OrderCommand` as their base class, so they bypass the
    // helper, which can only state an interface.
    m.Class<StationOrderCommand>("Game.Mission.Commands.StationOrderCommand").Base<OrderCommand>();
    m.Class<TrashCanOrderCommand>("Game.Mission.Commands.TrashCanOrderCommand").Base<OrderCommand>();
    m.Class<CustomerOrderCommand>("Game.Mission.Commands.CustomerOrderCommand").Base<OrderCommand>();
}

void InstallCommandBindings(di::Container& c) {
    c.Bind<CommandDispatcher, ICommandDispatcher>().AsSingle();
    // The second type matters: the dispatcher builds its table from what is bound as
    // `ICommandProcessor`, so a processor bound without it is not found for its command.
    c.Bind<TraversalCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<AwaitStateCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<StationOrderCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<TrashCanOrderCommandProcessor>().AsSingle(); // not in the dispatch table
    c.Bind<BufferDequeueSystem>().AsSingle();
    c.Bind<InputSystem>().AsSingle();
    c.Bind<PositionSystem>().AsSingle();
    c.Bind<TraversalSystem>().AsSingle();
    c.Bind<InteractionCommandBufferSystem>().AsSingle();
    c.Bind<AwaitStateSystem>().AsSingle();
}

void BindCommandSignals(MissionSignalHandlers& handlers, di::Container& c) {
    // Resolving creates the processor if nothing has asked for it yet, so its dependencies must be
    // bound by now.
    auto await = c.Resolve<AwaitStateCommandProcessor>();
    // The pointer is captured by value because the local ends with this function, while the
    // handler is called later.
    handlers.Bind<StationReadySignal>([await](const StationReadySignal& s) { await->OnStationDone(s); });
    auto traversal = c.Resolve<TraversalCommandProcessor>();
    handlers.Bind<TraversalCompleteSignal>(
        [traversal](const TraversalCompleteSignal& s) { traversal->OnTraversalComplete(s); });
}

} // namespace game
