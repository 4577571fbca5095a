/*
 * Enters the three contract interfaces in a registry module, each under a dotted name written out
 * here as a literal.
 */
#include "app/modules/module_types.hpp"

#include "app/modules/module_contracts.hpp"
#include "runtime/types/type_registry.hpp"

namespace app {

void RegisterModuleTypes(runtime::ModuleBuilder& module) {
    module.Interface<IModuleInstaller>("App.Modules.IModuleInstaller");
    module.Interface<IEcsModuleRegistrator>("App.Modules.IEcsModuleRegistrator");
    module.Interface<IModuleInitializer>("App.Modules.IModuleInitializer");
}

} // namespace app
