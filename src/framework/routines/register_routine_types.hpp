// The routine scheduler's entries in the type registry, under the module "Framework". Needs the engine's
// and the managers' types registered first.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {

void RegisterRoutineTypes(runtime::TypeRegistry& registry);

} // namespace framework
