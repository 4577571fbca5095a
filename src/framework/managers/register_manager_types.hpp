// The manager classes' entries in the type registry, under the module "Framework".
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {

void RegisterManagerTypes(runtime::TypeRegistry& registry);

} // namespace framework
