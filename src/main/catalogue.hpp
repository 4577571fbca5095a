// The program's one ordered catalogue of types and modules: every layer's registration in dependency
// order (runtime, foundation, entity framework, engine, application services, game), and with them
// the module classes that the module service discovers, in the order their ties keep.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace petal {

void RegisterAllTypes(runtime::TypeRegistry& registry);

} // namespace petal
