// The mission views' classes in the type registry, in one explicit list: the view contracts, the
// visual components (visual context), the values the views own, and the scene behaviours scene files
// name (the entity marker and scene root among them). Call after the shell's and the configuration
// database's types and before the contexts are made.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterMissionViewTypes(runtime::ModuleBuilder& module);

} // namespace game
