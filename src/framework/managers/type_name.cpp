#include "framework/managers/type_name.hpp"

#include "runtime/types/type_registry.hpp"

namespace framework {

namespace {
const runtime::TypeInfo* Lookup(const std::type_info& type) {
    if (!runtime::TypeRegistry::HasCurrent())
        return nullptr;
    return runtime::TypeRegistry::Current().Find(type);
}
constexpr const char* kUnregistered = "<unregistered type>";
} // namespace

std::string FullTypeName(const std::type_info& type) {
    const auto* info = Lookup(type);
    return info ? std::string(info->FullName()) : kUnregistered;
}

std::string ShortTypeName(const std::type_info& type) {
    const auto* info = Lookup(type);
    return info ? std::string(info->Name()) : kUnregistered;
}

} // namespace framework
