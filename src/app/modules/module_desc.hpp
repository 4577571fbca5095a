// One module class found by the module service.
#pragma once

#include "app/modules/module_scope.hpp"

#include <memory>
#include <string>
#include <vector>

namespace runtime {
class TypeInfo;
}

namespace app {

class IModuleInstaller;
class IEcsModuleRegistrator;
class IModuleInitializer;

struct ModuleDesc {
    ModuleScope Scope = ModuleScope::Static;
    const runtime::TypeInfo* Type = nullptr;
    /// One per `ExecuteAfter` mark, in the order of the marks; owned by the service.
    std::vector<const ModuleDesc*> PrereqModules;

    /// The instance, absent until created; one of the three is set, by the module's kind.
    std::shared_ptr<void> Instance;
    IModuleInstaller* Installer = nullptr;
    IEcsModuleRegistrator* Registrator = nullptr;
    IModuleInitializer* Initializer = nullptr;

    /// "[Static/Assets]": the scope and the short class name without a trailing "ModuleInstaller", then
    /// without a trailing "ModuleInitializer".
    std::string ToString() const;
};

} // namespace app
