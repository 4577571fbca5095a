// Registration of the shell's configuration models, their polymorphic parts and goal triggers, with
// the full names that give their table and envelope keys ("Locations.LocationModel",
// "Conditions.MissionUnlockCondition", "EcsTriggers.TimeLimitTrigger", ...). Register the database
// types (`app::RegisterDbTypes`) and `RegisterFinanceContracts` first.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterShellModelTypes(runtime::ModuleBuilder& module);

} // namespace game
