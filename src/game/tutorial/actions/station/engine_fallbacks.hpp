// Stand-ins for two pieces the tutorial engine provides: the registration of the action nodes' base
// classes and the step node's trigger. Each gives way to the engine's own: the registration is skipped
// when the engine registered the bases first, and the trigger is a weak definition. Remove both once
// the engine's are in the tree.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// Registers `TutorialNode` and `TutorialActionNode` unless the current registry has them already;
/// nothing without a current registry.
void EnsureActionNodeBases(runtime::ModuleBuilder& module);

} // namespace game
