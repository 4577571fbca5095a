/*
 * Checks for a current registry before using it, so a message can still be built when none exists.
 */
#include "runtime/di/type_name.hpp"

#include "runtime/types/type_registry.hpp"

namespace runtime::di::detail {

std::string TypeName(std::type_index type) {
    if (TypeRegistry::HasCurrent())
        if (const auto* info = TypeRegistry::Current().Find(type))
            return std::string(info->FullName());
    return "(unregistered type)";
}

} // namespace runtime::di::detail
