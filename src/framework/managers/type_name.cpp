/*
 * Looks up full and short type names through TypeExtentions, giving both lookups the same fallback
 * text for a type without an entry.
 */
#include "framework/managers/type_name.hpp"

#include "framework/utils/type_extensions.hpp"

namespace framework {

namespace {
constexpr const char* kUnregistered = "<unregistered type>";
}

std::string FullTypeName(const std::type_info& type) {
    return TypeExtentions::FullNameOf(type, kUnregistered);
}

std::string ShortTypeName(const std::type_info& type) {
    return TypeExtentions::ShortNameOf(type, kUnregistered);
}

} // namespace framework
