// Production's place in the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

class MissionSignalHandlers;

/// Binds the production action processor (as `IActionProcessor`), the production and expiry command
/// processors (each under its own class and as `ICommandProcessor`) and the two systems. Their places:
/// `ItemProductionSystem` in "Mission.Logic" after `TraversalSystem` and before
/// `InteractionCommandBufferSystem`; `ItemRemovalSystem` first in "Mission.Visual".
void InstallProductionBindings(runtime::di::Container& container);

/// Binds the handlers of `ItemProductionCompleteSignal` and `ItemExpiredSignal` to the container's
/// processors.
void BindProductionSignals(MissionSignalHandlers& handlers, runtime::di::Container& container);

} // namespace game
