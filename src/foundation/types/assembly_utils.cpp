/*
 * Works out which modules depend on which from the registered types alone, and picks types out of
 * the current registry. ReferencedModules hands the types a module names to AddResolved and
 * AddModuleOf, which fill one shared list of modules and one set of types already looked at. Visit
 * walks the resulting graph, and RecursiveLoadAssemblies owns the path, cache and visit list it
 * works on, so nothing survives a call.
 */
#include "foundation/types/assembly_utils.hpp"

#include "foundation/types/reflection_extensions.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace foundation {

namespace {

/// Adds the module of `type` or, for a container or pointer, of what it holds.
void AddModuleOf(const runtime::TypeInfo& type, const runtime::ModuleInfo& self,
                 std::vector<const runtime::ModuleInfo*>& found, std::set<const runtime::TypeInfo*>& seen) {
    // Ends the recursion for a type that reaches itself through its arguments, and spares a second
    // look at types named by many members.
    if (!seen.insert(&type).second)
        return;
    // Only a type without a module is opened up: a list of pointers to T goes from list to pointer
    // to T and adds T's module.
    if (const runtime::ModuleInfo* module = type.Module()) {
        if (module != &self && std::find(found.begin(), found.end(), module) == found.end())
            found.push_back(module);
        return;
    }
    for (std::size_t i = 0; i < type.GenericArgumentCount(); ++i) {
        // The try sits inside the loop, so a map whose key type is unregistered still yields the
        // module of its value type.
        try {
            AddModuleOf(type.GenericArgument(i), self, found, seen);
        } catch (const runtime::TypeLoadException&) {
            // An element type nobody registered lives in no module we know.
        }
    }
}

/// `resolve()` with unregistered types skipped.
template <typename Resolve>
void AddResolved(Resolve resolve, const runtime::ModuleInfo& self,
                 std::vector<const runtime::ModuleInfo*>& found, std::set<const runtime::TypeInfo*>& seen) {
    // The lookup arrives as a callable so that it runs, and may throw, inside this try. A null
    // result adds nothing.
    try {
        if (const runtime::TypeInfo* type = resolve())
            AddModuleOf(*type, self, found, seen);
    } catch (const runtime::TypeLoadException&) {
    }
}

void Visit(const runtime::ModuleInfo* module, const AssemblyUtils::AssemblyFilter& filter,
           std::vector<const runtime::ModuleInfo*>& path,
           std::map<const runtime::ModuleInfo*, std::vector<const runtime::ModuleInfo*>>& references,
           std::vector<const runtime::ModuleInfo*>& visits) {
    if (filter ? !filter(module) : module == nullptr)
        return;
    // References are computed once per module, however many paths reach it. The recursion below
    // inserts into this map while `known` is in use, which std::map allows because insertion
    // leaves its iterators valid.
    auto known = references.find(module);
    if (known == references.end())
        known = references.emplace(module, AssemblyUtils::ReferencedModules(*module)).first;
    path.push_back(module);
    for (const runtime::ModuleInfo* referred : known->second) {
        // Only the current path is checked, not the visits. If A refers to B and C, and both refer
        // to D, the visits are B, D, C, D; a reference from D back to A is skipped.
        if (std::find(path.begin(), path.end(), referred) != path.end())
            continue;
        visits.push_back(referred);
        Visit(referred, filter, path, references, visits);
    }
    path.pop_back();
}

} // namespace

std::vector<const runtime::ModuleInfo*> AssemblyUtils::ReferencedModules(const runtime::ModuleInfo& module) {
    std::vector<const runtime::ModuleInfo*> found;
    std::set<const runtime::TypeInfo*> seen;
    for (const runtime::TypeInfo* type : module.types) {
        seen.insert(type);
        AddResolved([&] { return type->BaseType(); }, module, found, seen);
        // Interfaces() itself may throw, which skips this type's interfaces but not its members
        // and methods.
        try {
            for (const runtime::TypeInfo* implemented : type->Interfaces())
                AddModuleOf(*implemented, module, found, seen);
        } catch (const runtime::TypeLoadException&) {
        }
        for (const runtime::MemberInfo& member : type->DeclaredMembers())
            AddResolved([&] { return &member.Type(); }, module, found, seen);
        // Result types are looked up in the registry the type belongs to, which need not be the
        // current one.
        for (const MethodInfo& method : ReflectionExtensions::GetDeclaredMethods(*type))
            AddResolved([&] { return method.ReturnType(type->Registry()); }, module, found, seen);
    }
    return found;
}

std::vector<const runtime::ModuleInfo*>
AssemblyUtils::RecursiveLoadAssemblies(const runtime::ModuleInfo* module,
                                       const AssemblyFilter& assemblyFilter) {
    std::vector<const runtime::ModuleInfo*> visits;
    std::vector<const runtime::ModuleInfo*> path;
    std::map<const runtime::ModuleInfo*, std::vector<const runtime::ModuleInfo*>> references;
    // The start stays on the path for the whole walk, so it never shows up among the visits.
    Visit(module, assemblyFilter, path, references, visits);
    return visits;
}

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
            // A '+' in the full name is taken as the mark of a nested type, so `publicOnly` drops
            // Outer+Inner even if it is public.
            bool nested = t.FullName().find('+') != std::string_view::npos;
            return t.IsAssignableTo(base) && t.IsClass() && !t.IsAbstract() &&
                   (!publicOnly || (t.IsPublic() && !nested));
        },
        assemblyFilter);
}

} // namespace foundation
