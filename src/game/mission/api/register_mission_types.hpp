// The mission's classes in the type registry, in two explicit lists. The configuration list (goal rows,
// their triggers and the mission rewards) goes with the game's configuration models, because mission
// rows link their goals; the other holds the runtime model's tables, the state values, the mission
// context's components and the signals.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterMissionConfigTypes(runtime::ModuleBuilder& module);
void RegisterMissionTypes(runtime::ModuleBuilder& module);

} // namespace game
