#include "foundation/types/reflection_extensions.hpp"

#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace foundation {

namespace {

template <typename Keep>
std::vector<const runtime::MemberInfo*> Walk(const runtime::TypeInfo* t, bool includeBaseClasses, Keep keep) {
    std::vector<const runtime::MemberInfo*> found;
    for (; t; t = includeBaseClasses ? t->BaseType() : nullptr)
        for (const auto& m : t->DeclaredMembers())
            if (keep(m))
                found.push_back(&m);
    return found;
}

} // namespace

bool ReflectionExtensions::HasAttribute(const runtime::MemberInfo& member,
                                        std::string_view fullAttrClassName) {
    const runtime::TypeRegistry& registry = member.DeclaringType().Registry();
    for (const auto& marker : member.Attributes()) {
        const runtime::Attribute& a = *marker;
        if (const runtime::TypeInfo* kind = registry.Find(typeid(a));
            kind && kind->FullName() == fullAttrClassName)
            return true;
    }
    return false;
}

std::span<const MethodInfo> ReflectionExtensions::GetDeclaredMethods(const runtime::TypeInfo& t) {
    if (const auto* declared = runtime::FindAttribute<DeclaredMethods>(t.OwnAttributes()))
        return declared->List;
    return {};
}

const MethodInfo* ReflectionExtensions::GetDeclaredMethod(const runtime::TypeInfo& t,
                                                          std::string_view methodName) {
    for (const auto& method : GetDeclaredMethods(t))
        if (method.Name() == methodName)
            return &method;
    return nullptr;
}

const runtime::TypeInfo* ReflectionExtensions::GetGenericImplementation(const runtime::TypeInfo& type,
                                                                        const runtime::TypeInfo& iType) {
    if (!iType.IsGenericTypeDefinition())
        return type.IsAssignableTo(iType) ? &iType : nullptr;
    if (iType.IsInterface()) {
        for (const runtime::TypeInfo* implemented : type.Interfaces())
            if (implemented->GenericTypeDefinition() == &iType)
                return implemented;
        return nullptr;
    }
    for (const runtime::TypeInfo* t = &type; t; t = t->BaseType())
        if (t->GenericTypeDefinition() == &iType)
            return t;
    return nullptr;
}

bool ReflectionExtensions::IsImplementGeneric(const runtime::TypeInfo& type, const runtime::TypeInfo& iType) {
    return GetGenericImplementation(type, iType) != nullptr;
}

bool ReflectionExtensions::IsImplementGeneric(const runtime::TypeInfo& type,
                                              runtime::GenericDefinition definition) {
    return GetGenericImplementation(type, definition) != nullptr;
}

const runtime::TypeInfo*
ReflectionExtensions::GetGenericImplementation(const runtime::TypeInfo& type,
                                               runtime::GenericDefinition definition) {
    if (definition == runtime::GenericDefinition::None)
        return nullptr;
    for (const runtime::TypeInfo* t = &type; t; t = t->BaseType())
        if (t->Definition() == definition)
            return t;
    return nullptr;
}

std::vector<const runtime::TypeInfo*>
ReflectionExtensions::GetBaseClassesAndInterfaces(const runtime::TypeInfo* type, bool includeSelf) {
    std::vector<const runtime::TypeInfo*> list;
    if (!type)
        return list;
    auto add = [&](const runtime::TypeInfo* t) {
        if (std::find(list.begin(), list.end(), t) == list.end())
            list.push_back(t);
    };
    if (includeSelf)
        list.push_back(type);
    const runtime::TypeInfo* base = type->BaseType();
    if (base)
        add(base);
    for (auto* i : type->Interfaces())
        add(i);
    if (base)
        for (auto* t : GetBaseClassesAndInterfaces(base, false))
            add(t);
    return list;
}

std::vector<const runtime::MemberInfo*> ReflectionExtensions::GetInstanceFields(const runtime::TypeInfo* t,
                                                                                bool includeBaseClasses) {
    return Walk(t, includeBaseClasses,
                [](const runtime::MemberInfo& m) { return m.IsField() && !m.IsStatic(); });
}

std::vector<const runtime::MemberInfo*>
ReflectionExtensions::GetInstanceProperties(const runtime::TypeInfo* t, bool includeBaseClasses) {
    return Walk(t, includeBaseClasses, [](const runtime::MemberInfo& m) { return !m.IsField(); });
}

std::vector<const runtime::MemberInfo*>
ReflectionExtensions::GetInstanceFieldsAndProperties(const runtime::TypeInfo* t, bool includeBaseClasses) {
    auto all = GetInstanceFields(t, includeBaseClasses);
    auto properties = GetInstanceProperties(t, includeBaseClasses);
    all.insert(all.end(), properties.begin(), properties.end());
    return all;
}

} // namespace foundation
