#include "foundation/types/types.hpp"

#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace foundation {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

const runtime::TypeInfo* FindIn(const runtime::ModuleInfo* module, std::string_view fullName) {
    if (!module)
        return nullptr;
    for (auto* t : module->types)
        if (SameIgnoringCase(t->FullName(), fullName))
            return t;
    return nullptr;
}

const runtime::ModuleInfo* FindModule(const runtime::TypeRegistry& registry, std::string_view name) {
    for (const auto& m : registry.Modules())
        if (SameIgnoringCase(m->name, name))
            return m.get();
    return nullptr;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

void TypeScan::iterator::Advance() {
    const auto& modules = _scan->_modules;
    while (_module < modules.size()) {
        // The module's list is read afresh at each step: a reopened module may have grown.
        const auto& types = modules[_module]->types;
        while (_type < types.size()) {
            const runtime::TypeInfo* candidate = types[_type++];
            if (_scan->_filter(*candidate)) {
                _current = candidate;
                return;
            }
        }
        ++_module;
        _type = 0;
    }
    _current = nullptr;
}

TypeScan Types::EnumerateAll(const std::function<bool(const runtime::TypeInfo&)>& filter) {
    if (!filter)
        throw runtime::ArgumentNullException("filter");
    return EnumerateAll(runtime::TypeRegistry::Current(), filter);
}

TypeScan Types::EnumerateAll(const runtime::TypeRegistry& registry,
                             const std::function<bool(const runtime::TypeInfo&)>& filter) {
    if (!filter)
        throw runtime::ArgumentNullException("filter");
    std::vector<const runtime::ModuleInfo*> modules;
    for (const auto& module : registry.Modules())
        if (!module->dynamic)
            modules.push_back(module.get());
    return TypeScan(std::move(modules), filter);
}

const runtime::TypeInfo* Types::GetType(std::string_view typeName) {
    if (typeName.empty() || !runtime::TypeRegistry::HasCurrent())
        return nullptr;
    auto& registry = runtime::TypeRegistry::Current();
    auto comma = typeName.find(',');
    if (comma != std::string_view::npos) {
        // A module-qualified name is found in its module only; the platform lookup would not look
        // further either.
        auto* module = FindModule(registry, Trim(typeName.substr(comma + 1)));
        if (auto* hit = FindIn(module, Trim(typeName.substr(0, comma))))
            return hit;
    } else {
        if (auto* hit = FindIn(FindModule(registry, FoundationModuleName), typeName))
            return hit;
        if (auto* hit = FindIn(FindModule(registry, "System"), typeName))
            return hit;
    }
    for (const auto& module : registry.Modules())
        if (!module->dynamic)
            if (auto* hit = FindIn(module.get(), typeName))
                return hit;
    return nullptr;
}

const runtime::TypeInfo& Types::GetExistingType(std::string_view typeName) {
    if (auto* type = GetType(typeName))
        return *type;
    throw runtime::TypeLoadException("Cannot find type '" + std::string(typeName) + "'");
}

TypeNameInfo TypeNameInfo::From(std::string_view typeName) {
    TypeNameInfo info;
    info.AssemblyQualifiedName = std::string(typeName);
    auto comma = typeName.find(',');
    std::string_view full =
        comma == std::string_view::npos || comma == 0 ? typeName : typeName.substr(0, comma);
    info.FullTypeName = std::string(full);
    auto dot = full.rfind('.');
    info.TypeName = std::string(dot == std::string_view::npos || dot == 0 ? full : full.substr(dot + 1));
    return info;
}

} // namespace foundation
