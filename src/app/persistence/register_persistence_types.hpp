// Registers the profile document's types (interfaces with their envelope converter, the root and
// location classes, the record base) in the module "Velmora.Core.Serialization". Call it after the
// foundation's registration and before any feature registers its records.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace app {

void RegisterPersistenceTypes(runtime::TypeRegistry& registry);

} // namespace app
