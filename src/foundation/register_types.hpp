// Registers this library's own types in its module (named `FoundationModuleName`). Call it first in
// the program's ordered list of registrations.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace foundation {

void RegisterTypes(runtime::TypeRegistry& registry);

} // namespace foundation
