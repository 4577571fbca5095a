// Registration of the database's own types.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace app {

/// `DbEntityId` (a plain JSON string) and `IDbEntity`; register them before any configuration class.
void RegisterDbTypes(runtime::ModuleBuilder& module);

} // namespace app
