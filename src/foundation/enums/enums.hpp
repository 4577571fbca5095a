// Conversions between enums, integers and member names. Names come from the type registry, so an enum
// must be registered (`ModuleBuilder::Enum`) before its names are asked for.
#pragma once

#include "runtime/types/type_registry.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace foundation::Enums {

/// The enum's bit pattern widened without sign: a 32-bit -1 becomes 4294967295 as a 64-bit integer.
template <typename TEnum, typename TValue>
TValue ToIntegral(TEnum value) {
    static_assert(std::is_enum_v<TEnum> && std::is_integral_v<TValue>);
    using U = std::make_unsigned_t<std::underlying_type_t<TEnum>>;
    return static_cast<TValue>(static_cast<U>(value));
}

/// The integer taken as an enum value, unchecked; a wider integer is cut to the enum's width.
template <typename TEnum, typename TValue>
    requires std::is_integral_v<TValue>
TEnum ToEnum(TValue value) {
    static_assert(std::is_enum_v<TEnum>);
    using U = std::make_unsigned_t<std::underlying_type_t<TEnum>>;
    return static_cast<TEnum>(static_cast<U>(value));
}

/// The enum parser of the platform: a member name (ASCII case ignored when asked), a decimal number,
/// or a comma-separated list of names whose values are combined. Surrounding blanks are ignored.
/// Gives the bit pattern, or nothing when the text does not parse.
std::optional<std::uint64_t> TryParse(const runtime::TypeInfo& enumType, std::string_view text,
                                      bool ignoreCase);

/// True when some member of the enum has exactly this bit pattern.
bool IsDefined(const runtime::TypeInfo& enumType, std::uint64_t bits);

/// The number of member names.
std::size_t Count(const runtime::TypeInfo& enumType);

/// Member values in ascending order, compared as unsigned numbers. A type that is not an enum is an
/// `ArgumentException` "T must be an enumerated type but found " + its short name.
std::vector<std::uint64_t> Values(const runtime::TypeInfo& type);

/// The member named `text`. Text that does not parse, or names no single member, is an
/// `InvalidOperationException` "Unknown enum (Name) value: 'text'".
std::uint64_t ToEnum(const runtime::TypeInfo& enumType, std::string_view text, bool ignoreCase,
                     bool requireDefined);

template <typename T>
std::size_t Count() {
    return Count(runtime::TypeRegistry::Current().Get<T>());
}

template <typename T>
std::vector<T> Values() {
    std::vector<T> values;
    for (auto bits : Values(runtime::TypeRegistry::Current().Get<T>()))
        values.push_back(ToEnum<T>(bits));
    return values;
}

template <typename T>
T ToEnum(std::string_view text, bool ignoreCase = false) {
    return ToEnum<T>(ToEnum(runtime::TypeRegistry::Current().Get<T>(), text, ignoreCase, true));
}

/// For an enum known only at run time: a number with no member is returned unchanged.
inline std::uint64_t ToEnum(const runtime::TypeInfo& enumType, std::string_view text,
                            bool ignoreCase = false) {
    return ToEnum(enumType, text, ignoreCase, false);
}

/// The member with that value, or nothing (the caller's zero value).
template <typename T, typename TValue>
std::optional<T> TryToEnum(TValue value) {
    T candidate = ToEnum<T>(value);
    if (IsDefined(runtime::TypeRegistry::Current().Get<T>(), ToIntegral<T, std::uint64_t>(candidate)))
        return candidate;
    return std::nullopt;
}

/// The member's name, or the decimal number when no member has the value.
std::string NameOf(const runtime::TypeInfo& enumType, std::uint64_t bits);

template <typename T>
std::string NameOf(T value) {
    return NameOf(runtime::TypeRegistry::Current().Get<T>(), ToIntegral<T, std::uint64_t>(value));
}

} // namespace foundation::Enums
