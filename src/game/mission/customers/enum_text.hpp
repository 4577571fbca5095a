// The registered name of an enum value, for log lines and messages.
#pragma once

#include "runtime/types/type_registry.hpp"

#include <cstdint>
#include <string>
#include <typeindex>

namespace game {

/// The name the value is registered under, or its number when the enum or value is not registered.
template <typename E>
std::string EnumText(E value) {
    const auto number = static_cast<std::int64_t>(value);
    if (const runtime::TypeInfo* info = runtime::TypeRegistry::Current().Find(std::type_index(typeid(E))))
        if (const runtime::EnumInfo* e = info->AsEnum())
            for (const auto& member : e->members)
                if (member.value == number)
                    return member.name;
    return std::to_string(number);
}

} // namespace game
