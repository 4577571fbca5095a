// Registration of the module contracts and of the service's own module classes in a registry module.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace app {

/// The three module contracts; register them before any module class.
void RegisterModuleTypes(runtime::ModuleBuilder& module);

} // namespace app
