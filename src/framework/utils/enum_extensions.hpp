// Flag tests and member names of enum values. Names come from the type registry, so the enum must be
// registered before `GetName` is asked.
#pragma once

#include "runtime/types/type_registry.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace framework::EnumExtensions {

namespace enum_detail {
template <typename T>
std::uint64_t Bits(T value) {
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    return static_cast<std::uint64_t>(static_cast<U>(value));
}
} // namespace enum_detail

/// True when every bit set in `flags` is set in `variable`; false when either is absent. Empty flags
/// always give true.
template <typename T>
    requires std::is_enum_v<T>
bool HasFlags(std::optional<T> variable, std::optional<T> flags) {
    if (!variable || !flags)
        return false;
    const auto wanted = enum_detail::Bits(*flags);
    return (enum_detail::Bits(*variable) & wanted) == wanted;
}

template <typename T>
    requires std::is_enum_v<T>
bool HasFlags(T variable, T flags) {
    return HasFlags(std::optional<T>(variable), std::optional<T>(flags));
}

/// The name of the member with exactly this value in `enumType`; none when no member has it.
std::optional<std::string> GetName(const runtime::TypeInfo& enumType, std::uint64_t bits);

template <typename T>
    requires std::is_enum_v<T>
std::optional<std::string> GetName(T variable) {
    return GetName(runtime::TypeRegistry::Current().Get<T>(), enum_detail::Bits(variable));
}

} // namespace framework::EnumExtensions
