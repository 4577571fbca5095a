#include "foundation/types/reflection_utils.hpp"

#include "foundation/enums/enum_extensions.hpp"
#include "foundation/types/reflection_extensions.hpp"

namespace foundation {

bool Matches(const runtime::MemberInfo& member, BindingFlags bindings) {
    using EnumExtensions::Has;
    const bool visibility = Has(bindings, BindingFlags::Public) || Has(bindings, BindingFlags::NonPublic);
    return visibility && Has(bindings, member.IsStatic() ? BindingFlags::Static : BindingFlags::Instance);
}

namespace {

ReflectionUtils::FoundMember Lookup(std::string_view name, void* obj, const runtime::TypeInfo& type,
                                    BindingFlags bindings) {
    for (bool fields : {true, false})
        for (const runtime::TypeInfo* t = &type; t; t = t->BaseType())
            for (const auto& m : t->DeclaredMembers())
                if (m.IsField() == fields && m.Name() == name && Matches(m, bindings))
                    return {&m, type.UpcastTo(*t, obj)};
    return {};
}

} // namespace

ReflectionUtils::FoundMember ReflectionUtils::FindFieldOrProperty(std::string_view name, void* obj,
                                                                  const runtime::TypeInfo& type,
                                                                  bool includeAllBases,
                                                                  BindingFlags bindings) {
    if (auto hit = Lookup(name, obj, type, bindings); hit.member)
        return hit;
    if (includeAllBases)
        for (auto* other : ReflectionExtensions::GetBaseClassesAndInterfaces(&type, false))
            if (auto hit = Lookup(name, type.UpcastTo(*other, obj), *other, bindings); hit.member)
                return hit;
    return {};
}

} // namespace foundation
