#include "foundation/types/reflection_utils.hpp"

#include "foundation/types/reflection_extensions.hpp"

namespace foundation {

namespace {

ReflectionUtils::FoundMember Lookup(std::string_view name, void* obj, const runtime::TypeInfo& type) {
    for (bool fields : {true, false})
        for (const runtime::TypeInfo* t = &type; t; t = t->BaseType())
            for (const auto& m : t->DeclaredMembers())
                if (m.IsField() == fields && m.Name() == name)
                    return {&m, type.UpcastTo(*t, obj)};
    return {};
}

} // namespace

ReflectionUtils::FoundMember ReflectionUtils::FindFieldOrProperty(std::string_view name, void* obj,
                                                                  const runtime::TypeInfo& type,
                                                                  bool includeAllBases) {
    if (auto hit = Lookup(name, obj, type); hit.member)
        return hit;
    if (includeAllBases)
        for (auto* other : ReflectionExtensions::GetBaseClassesAndInterfaces(&type, false))
            if (auto hit = Lookup(name, type.UpcastTo(*other, obj), *other); hit.member)
                return hit;
    return {};
}

} // namespace foundation
