// Module helpers over the current registry. There is no run-time loader: every module is registered
// before use, so "loading" a module a module refers to only visits it.
#pragma once

#include "runtime/types/attribute.hpp"
#include "runtime/types/type_info.hpp"
#include "runtime/types/type_registry.hpp"

#include <functional>
#include <string>
#include <vector>

namespace foundation {

/// Marks one of the maker's own modules.
class OwnAssemblyAttribute final : public runtime::Attribute {
public:
    OwnAssemblyAttribute() = default;
    explicit OwnAssemblyAttribute(std::string tag)
        : Tag(std::move(tag)) {}
    std::string Tag;
};

namespace AssemblyUtils {

using TypeFilter = std::function<bool(const runtime::TypeInfo&)>;
using AssemblyFilter = std::function<bool(const runtime::ModuleInfo*)>;

/// True for a present module that carries `OwnAssemblyAttribute`.
bool OwnAssemblies(const runtime::ModuleInfo* module);

/// The modules that `module`'s types name, in the order first met: those of their base classes,
/// interfaces, member types and method results, looking through lists, maps, optionals and pointers.
/// `module` itself is not among them; a member of an unregistered type names nothing.
std::vector<const runtime::ModuleInfo*> ReferencedModules(const runtime::ModuleInfo& module);

/// Visits, depth first, each module that `module` refers to and, in turn, the ones those refer to; a
/// module reached along several paths is visited once per path, and one already on the current path is
/// not entered again. Nothing is visited when `assemblyFilter` rejects `module`; a referred module that
/// the filter rejects is visited but not entered. Returns the visits in order.
std::vector<const runtime::ModuleInfo*> RecursiveLoadAssemblies(const runtime::ModuleInfo* module,
                                                                const AssemblyFilter& assemblyFilter = {});

/// The types of every module (dynamic ones too) that `assemblyFilter` accepts, kept when `typeFilter`
/// accepts them; an empty filter accepts everything.
std::vector<const runtime::TypeInfo*> GetAllTypes(const TypeFilter& typeFilter = {},
                                                  const AssemblyFilter& assemblyFilter = {});

/// Concrete classes assignable to `base`; with `publicOnly`, only public, non-nested ones.
std::vector<const runtime::TypeInfo*> GetDerivedClasses(const runtime::TypeInfo& base, bool publicOnly,
                                                        const AssemblyFilter& assemblyFilter = {});

template <typename T>
std::vector<const runtime::TypeInfo*> GetDerivedClasses(bool publicOnly,
                                                        const AssemblyFilter& assemblyFilter = {}) {
    return GetDerivedClasses(runtime::TypeRegistry::Current().Get<T>(), publicOnly, assemblyFilter);
}

} // namespace AssemblyUtils
} // namespace foundation
