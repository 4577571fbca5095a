// Registers the development utilities' types in the module "Framework".
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {
void RegisterDebugTypes(runtime::TypeRegistry& registry);
}
