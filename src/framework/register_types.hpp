// Registers the framework's types, in order, in the module "Framework". Call it after the layers below
// have registered theirs.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {
void RegisterFrameworkTypes(runtime::TypeRegistry& registry);
}
