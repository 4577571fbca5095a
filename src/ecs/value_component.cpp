/*
 * Looks a class up in the current type registry, with a fixed text when no registry or entry
 * exists.
 */
#include "ecs/value_component.hpp"

#include "runtime/types/type_registry.hpp"

namespace ecs::detail {

std::string ShortNameOf(std::type_index type) {
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* info = runtime::TypeRegistry::Current().Find(type))
            return std::string(info->Name());
    return "(unregistered)";
}

} // namespace ecs::detail
