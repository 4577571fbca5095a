// Registers the store wrapper's types in the module "Framework".
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {
void RegisterStoreTypes(runtime::TypeRegistry& registry);
}
