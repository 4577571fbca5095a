// Readable type names and the scan for implementations, over the type registry. Names come from the
// registry only; a type must be registered (or be a container of registered types) to have one.
#pragma once

#include "runtime/types/type_registry.hpp"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace framework::TypeExtentions {

/// The short name with built-in names as keywords; a container lists its arguments:
/// "Dictionary<string, int>".
std::string ReadableName(const runtime::TypeInfo& type);

/// "Int32" gives "int", "String" gives "string", and so on for the fourteen built-in value names;
/// any other name is returned unchanged.
std::string ValueTypeNameToKeyword(std::string_view valueTypeName);

/// The full name, ", " and the name of the module that defines the type. Containers belong to no
/// module and name the core module "System".
std::string TypeAndAssemblyName(const runtime::TypeInfo& type);

/// Every concrete registered type that can be used as `base`, modules in registration order, types in
/// definition order. Interfaces and abstract classes are skipped.
std::vector<const runtime::TypeInfo*> GetClassesImplementedAnInterface(const runtime::TypeInfo& base);

template <typename T>
std::vector<const runtime::TypeInfo*> GetClassesImplementedAnInterface() {
    return GetClassesImplementedAnInterface(runtime::TypeRegistry::Current().Get<T>());
}

/// The short registered name of a run-time type, or `fallback` when it is unregistered or no registry
/// is installed. For messages about objects whose class is known only at run time.
std::string ShortNameOf(std::type_index type, std::string_view fallback);
/// As `ShortNameOf`, with the full name.
std::string FullNameOf(std::type_index type, std::string_view fallback);

} // namespace framework::TypeExtentions
