// The commands' and movement's place in the type registry and in the location's container.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

class MissionSignalHandlers;

/// The command classes with their names, in order.
void RegisterCommandTypes(runtime::ModuleBuilder& module);

/// Binds the dispatcher, the command processors of this feature (each under its own class, those in
/// the dispatch table also as `ICommandProcessor`) and the queue, wait, input and movement systems.
/// The scene's `IMovementScene`, `IMissionPathFinder` and `IStationGroupController` come from
/// elsewhere.
void InstallCommandBindings(runtime::di::Container& container);

/// Binds the handlers of `StationReadySignal` and `TraversalCompleteSignal` to the container's
/// processors.
void BindCommandSignals(MissionSignalHandlers& handlers, runtime::di::Container& container);

} // namespace game
