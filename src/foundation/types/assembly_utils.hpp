// Module helpers over the current registry. There is no run-time loader: every module is registered
// before use, so nothing here loads anything.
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
