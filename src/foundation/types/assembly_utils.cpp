#include "foundation/types/assembly_utils.hpp"

namespace foundation {

bool AssemblyUtils::OwnAssemblies(const runtime::ModuleInfo* module) {
    return module && module->GetAttribute<OwnAssemblyAttribute>();
}

std::vector<const runtime::TypeInfo*> AssemblyUtils::GetAllTypes(const TypeFilter& typeFilter,
                                                                 const AssemblyFilter& assemblyFilter) {
    std::vector<const runtime::TypeInfo*> found;
    for (const auto& module : runtime::TypeRegistry::Current().Modules()) {
        if (assemblyFilter && !assemblyFilter(module.get()))
            continue;
        for (auto* type : module->types)
            if (!typeFilter || typeFilter(*type))
                found.push_back(type);
    }
    return found;
}

std::vector<const runtime::TypeInfo*> AssemblyUtils::GetDerivedClasses(const runtime::TypeInfo& base,
                                                                       bool publicOnly,
                                                                       const AssemblyFilter& assemblyFilter) {
    return GetAllTypes(
        [&](const runtime::TypeInfo& t) {
            bool nested = t.FullName().find('+') != std::string_view::npos;
            return t.IsAssignableTo(base) && t.IsClass() && !t.IsAbstract() &&
                   (!publicOnly || (t.IsPublic() && !nested));
        },
        assemblyFilter);
}

} // namespace foundation
