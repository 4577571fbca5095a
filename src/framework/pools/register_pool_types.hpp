// Registers the pools' types with the type registry, in a fixed order, after the managers' types.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {

void RegisterPoolTypes(runtime::TypeRegistry& registry);

} // namespace framework
