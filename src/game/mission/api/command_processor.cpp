/*
 * Builds the error for a command given to the wrong processor, naming the command by its dynamic
 * class and `served` by registry lookup, each with "ICommand" as fallback.
 */
#include "game/mission/api/command_processor.hpp"

#include "game/mission/api/command_buffer.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void ThrowWrongCommand(const ICommand& command, const std::type_info& served) {
    const runtime::TypeInfo* type =
        runtime::TypeRegistry::HasCurrent() ? runtime::TypeRegistry::Current().Find(served) : nullptr;
    throw runtime::InvalidCastException(
        "A command of type '" + CommandFullTypeName(command) + "' was handed to the processor of '" +
        (type ? std::string(type->FullName()) : std::string("ICommand")) + "'");
}

} // namespace game
