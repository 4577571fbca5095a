// Registers the resource system's types (exceptions and the resource classes) with literal names.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {
void RegisterResourceTypes(runtime::TypeRegistry& registry);
}
