// The station views' place in the type registry and in the location's container.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

/// The station, animator, effect, lamp, ring and plan behaviours with the fields scene files set.
void RegisterStationViewTypes(runtime::ModuleBuilder& module);

/// The station, item and customer views in one call, in that order.
void RegisterStationItemCustomerViewTypes(runtime::ModuleBuilder& module);

/// Binds the station visual systems. In "Mission.Visual" they run, among the others, in this order:
/// `TimeoutVisualSystem` after `PlayerVisualSystem`; `PlayerPlanVisualSystem` after
/// `HelperCharacterVisualSystem`; then `ProductionIndicatorVisualSystem` and, last,
/// `StationAnimationsVisualSystem`.
void InstallStationViewBindings(runtime::di::Container& container);

} // namespace game
