// Registers the test tools' component types with the type registry, in a fixed order.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {

void RegisterTestingTypes(runtime::TypeRegistry& registry);

} // namespace framework
