/*
 * Declares the mission's signals on a bus and backs the `Bind` template, which records a signal's
 * type in `_bound` before it subscribes the handler.
 */
#include "game/mission/api/mission_signals.hpp"

#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void DeclareMissionSignals(runtime::di::SignalBus& bus) {
    bus.Declare<StationReadySignal>();
    bus.Declare<OrderPaidSignal>();
    bus.Declare<ItemProductionCompleteSignal>();
    bus.Declare<WateringPlantsCompleteSignal>();
    bus.Declare<ScrapPlantsCompleteSignal>();
    bus.Declare<GrowPlantsCompleteSignal>();
    bus.Declare<CustomerGeneratedSignal>();
    bus.Declare<ItemExpiredSignal>();
    bus.Declare<TraversalCompleteSignal>();
}

// Both go together: a type left in `_bound` would make the next `Bind` of that signal throw
// although its connection is gone.
void MissionSignalHandlers::Clear() {
    _connections.Clear();
    _bound.clear();
}

void MissionSignalHandlers::ThrowBound(std::type_index signal) {
    // The registry serves only the message; without a current one, or an entry for the type, the
    // text begins with "A signal".
    const runtime::TypeInfo* type =
        runtime::TypeRegistry::HasCurrent() ? runtime::TypeRegistry::Current().Find(signal) : nullptr;
    throw runtime::InvalidOperationException((type ? std::string(type->Name()) : std::string("A signal")) +
                                             " has a handler already");
}

} // namespace game
