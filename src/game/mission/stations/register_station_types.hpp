// The stations' place in the type registry and in the location's container.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

/// The action preset classes with their names, in order.
void RegisterStationTypes(runtime::ModuleBuilder& module);

/// Binds the group controller (as `IStationGroupController`), the action processor table, the action
/// controller (as `IActionController`), the tray and trash-can processors (as `IActionProcessor`) and
/// the group and action systems (the mission timer system is the shell's). The other processors are bound by
/// their own features.
void InstallStationBindings(runtime::di::Container& container);

} // namespace game
