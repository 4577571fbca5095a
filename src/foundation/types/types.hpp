// The scan over every registered type and the lookup of a type by name, over the current registry.
#pragma once

#include "runtime/types/type_info.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// The name of the module that holds this library's own types; plain names are looked up there first.
inline constexpr std::string_view FoundationModuleName = "Velmora.LibCore";

namespace Types {

/// Every type of every non-dynamic module for which `filter` is true: modules in registration order,
/// types in definition order. Each call walks everything afresh; a failing filter's error reaches the
/// caller. A null filter is an `ArgumentNullException` ("filter").
std::vector<const runtime::TypeInfo*>
EnumerateAll(const std::function<bool(const runtime::TypeInfo&)>& filter);
/// The same scan over a given registry.
std::vector<const runtime::TypeInfo*>
EnumerateAll(const runtime::TypeRegistry& registry,
             const std::function<bool(const runtime::TypeInfo&)>& filter);

/// A type by full name ignoring case, or null. "Name, Module" looks in that module; a plain name looks
/// in this library's module, then in the core module "System", then in every module in order.
const runtime::TypeInfo* GetType(std::string_view typeName);

/// As `GetType`; none is a `TypeLoadException` "Cannot find type '<name>'".
const runtime::TypeInfo& GetExistingType(std::string_view typeName);

} // namespace Types

/// A type name split into its parts; nothing is trimmed.
struct TypeNameInfo {
    std::string AssemblyQualifiedName; ///< the whole text
    std::string FullTypeName;          ///< before the first "," (the whole text when none or it is first)
    std::string TypeName;              ///< after the last "." of FullTypeName (all of it when none or first)

    static TypeNameInfo From(std::string_view typeName);
};

} // namespace foundation
