/*
 * Cuts the scheme off resource addresses and looks up the registered short and full names of type
 * descriptors, with "Object" handed over as the fallback name.
 */
#include "framework/resources/resource_types.hpp"

#include "framework/utils/type_extensions.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

std::string UrlHelper::GetResourceName(std::string_view uri) {
    const auto at = uri.find("://");
    if (at == std::string_view::npos || at == 0)
        return std::string(uri);
    return std::string(uri.substr(at + 3));
}

std::string ReadableTypeName(const ResourceType& type) {
    return TypeExtentions::ShortNameOf(type.id, "Object");
}

std::string FullTypeName(const ResourceType& type) {
    return TypeExtentions::FullNameOf(type.id, "Object");
}

} // namespace framework
