// The decorations' place in the type registry and in the mission's container.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

/// The pot, watering can, cat, skin and prop views with their names.
void RegisterPlantTypes(runtime::ModuleBuilder& module);

/// Binds `PlantsVisualSystem` and `WateringCanVisualSystem`. Neither has a place in "Mission.Visual"
/// (nor in "Mission.Logic"): a mission does not run them.
void InstallPlantViewBindings(runtime::di::Container& container);

} // namespace game
