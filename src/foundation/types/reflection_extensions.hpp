// Marker queries, type tests and member walks over the type registry.
#pragma once

#include "foundation/types/method_info.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_info.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace foundation::ReflectionExtensions {

/// True when the type, a base class or an interface carries a marker of kind A; false for null. More
/// than one such marker is an `InvalidOperationException`, as for a member.
template <typename A>
bool HasAttribute(const runtime::TypeInfo* type) {
    if (!type)
        return false;
    auto found = type->GetAttributes<A>(true);
    if (found.size() > 1)
        throw runtime::InvalidOperationException("Multiple custom attributes of the same type found.");
    return found.size() == 1;
}

/// True when the member carries exactly one marker of kind A; more than one is an
/// `InvalidOperationException`.
template <typename A>
bool HasAttribute(const runtime::MemberInfo& member) {
    std::size_t count = 0;
    for (const auto& a : member.Attributes())
        if (dynamic_cast<const A*>(a.get()))
            ++count;
    if (count > 1)
        throw runtime::InvalidOperationException("Multiple custom attributes of the same type found.");
    return count == 1;
}

/// True when some marker on the member is of a registered class whose full name is exactly
/// `fullAttrClassName`; markers of unregistered classes have no name and never match.
bool HasAttribute(const runtime::MemberInfo& member, std::string_view fullAttrClassName);

template <typename A>
const A* GetAttribute(const runtime::TypeInfo& type, bool inherit) {
    return type.GetAttribute<A>(inherit);
}
template <typename A>
const A* GetAttribute(const runtime::MemberInfo& member, bool /*inherit: members have no bases*/) {
    return member.GetAttribute<A>();
}
template <typename A>
std::vector<const A*> GetAttributes(const runtime::TypeInfo& type, bool inherit) {
    return type.GetAttributes<A>(inherit);
}
template <typename A>
std::vector<const A*> GetAttributes(const runtime::MemberInfo& member, bool /*inherit*/) {
    std::vector<const A*> all;
    for (const auto& a : member.Attributes())
        if (auto* hit = dynamic_cast<const A*>(a.get()))
            all.push_back(hit);
    return all;
}

inline bool IsEnum(const runtime::TypeInfo& t) {
    return t.IsEnum();
}
inline bool IsClass(const runtime::TypeInfo& t) {
    return t.IsClass();
}
inline bool IsInterface(const runtime::TypeInfo& t) {
    return t.IsInterface();
}
/// A constructed `std::vector`.
inline bool IsGenericList(const runtime::TypeInfo& t) {
    return t.Definition() == runtime::GenericDefinition::List;
}
/// A constructed `OrderedMap`, the program's hash map.
inline bool IsGenericDictionary(const runtime::TypeInfo& t) {
    return t.Definition() == runtime::GenericDefinition::Dictionary;
}
/// A constructed `OrderedSet`, the program's hash set.
inline bool IsGenericHashSet(const runtime::TypeInfo& t) {
    return t.Definition() == runtime::GenericDefinition::HashSet;
}
/// `IndexOutOfRangeException` outside the arguments (a non-generic type has none).
inline const runtime::TypeInfo& GetGenericArgument(const runtime::TypeInfo& t, std::size_t index) {
    return t.GenericArgument(index);
}
inline const runtime::TypeInfo& Get1stGenericArgument(const runtime::TypeInfo& t) {
    return t.GenericArgument(0);
}

/// The methods `t` lists itself (see method_info.hpp), in declaration order; none when it lists none.
std::span<const MethodInfo> GetDeclaredMethods(const runtime::TypeInfo& t);
/// The method of that name that `t` declares itself (not one of its bases'); null when there is none.
const MethodInfo* GetDeclaredMethod(const runtime::TypeInfo& t, std::string_view methodName);

/// Whether `type` can be used as `iType` or, when `iType` is an open generic definition, whether a form
/// of it is among `type`'s base classes (a class definition; `type` included) or among the interfaces
/// `type` implements (an interface definition; `type` itself does not count).
bool IsImplementGeneric(const runtime::TypeInfo& type, const runtime::TypeInfo& iType);
/// By the same three cases: `iType` itself, the first form met walking up the base classes, or the first
/// implemented interface that is a form of it; null when nothing matches.
const runtime::TypeInfo* GetGenericImplementation(const runtime::TypeInfo& type,
                                                  const runtime::TypeInfo& iType);
/// Whether `type` or one of its base classes was made from `definition` (None: never).
bool IsImplementGeneric(const runtime::TypeInfo& type, runtime::GenericDefinition definition);
/// The first of `type` and its base classes, walking up, that was made from `definition`; else null.
const runtime::TypeInfo* GetGenericImplementation(const runtime::TypeInfo& type,
                                                  runtime::GenericDefinition definition);

/// `type` when `includeSelf`, then its base class, its interfaces and, recursively, the base's own list,
/// each once in its first place. For a class without a base class: itself and its interfaces.
std::vector<const runtime::TypeInfo*> GetBaseClassesAndInterfaces(const runtime::TypeInfo* type,
                                                                  bool includeSelf);

/// Non-static fields declared by `t`, in declaration order, then (with `includeBaseClasses`) its base's.
std::vector<const runtime::MemberInfo*> GetInstanceFields(const runtime::TypeInfo* t,
                                                          bool includeBaseClasses);
/// Declared properties, static ones included, along the same walk.
std::vector<const runtime::MemberInfo*> GetInstanceProperties(const runtime::TypeInfo* t,
                                                              bool includeBaseClasses);
/// All fields of the walk, then all properties.
std::vector<const runtime::MemberInfo*> GetInstanceFieldsAndProperties(const runtime::TypeInfo* t,
                                                                       bool includeBaseClasses);

} // namespace foundation::ReflectionExtensions
