/*
 * Raises the error for an unsupported operand type, using "(unregistered type)" as its name when
 * there is no current type registry or no entry for it.
 */
#include "ecs/math_operator.hpp"

#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace ecs::MathOperator {

void ThrowUnsupported(std::type_index type) {
    std::string name = "(unregistered type)";
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* info = runtime::TypeRegistry::Current().Find(type))
            name = std::string(info->FullName());
    throw runtime::ArgumentOutOfRangeException("a", "Unsupported type " + name);
}

} // namespace ecs::MathOperator
