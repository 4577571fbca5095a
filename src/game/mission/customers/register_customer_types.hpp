// The customers' place in the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

class MissionSignalHandlers;

/// Binds the order generator (as `IOrderGenerationController`), the customer action processor (as
/// `IActionProcessor`), the generate-customer and payment command processors (each under its own
/// class and as `ICommandProcessor`) and `CustomersSystem`. The system belongs to "Mission.Logic"
/// right after `ResolveActionSystem` and before `ResetActionSystem`.
void InstallCustomerBindings(runtime::di::Container& container);

/// Binds the handlers of `CustomerGeneratedSignal` and `OrderPaidSignal` to the container's
/// processors.
void BindCustomerSignals(MissionSignalHandlers& handlers, runtime::di::Container& container);

} // namespace game
