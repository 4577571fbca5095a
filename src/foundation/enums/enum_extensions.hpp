// Flag-set tests and edits over enum values. The values are widened to 64 bits without sign before
// the bit operations, so every width and sign behaves alike.
#pragma once

#include <cstdint>
#include <type_traits>

namespace foundation::EnumExtensions {

namespace enum_detail {
template <typename T>
constexpr std::uint64_t Bits(T value) {
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    return static_cast<std::uint64_t>(static_cast<U>(value));
}
template <typename T>
constexpr T FromBits(std::uint64_t bits) {
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    return static_cast<T>(static_cast<U>(bits));
}
} // namespace enum_detail

/// True when every bit of `value` is set in `type`; `Has(x, {})` is always true.
template <typename T>
    requires std::is_enum_v<T>
constexpr bool Has(T type, T value) {
    return (enum_detail::Bits(type) & enum_detail::Bits(value)) == enum_detail::Bits(value);
}

/// `type` with the bits of `value` set.
template <typename T>
    requires std::is_enum_v<T>
constexpr T With(T type, T value) {
    return enum_detail::FromBits<T>(enum_detail::Bits(type) | enum_detail::Bits(value));
}

/// `type` with the bits of `value` cleared.
template <typename T>
    requires std::is_enum_v<T>
constexpr T Remove(T type, T value) {
    return enum_detail::FromBits<T>(enum_detail::Bits(type) & ~enum_detail::Bits(value));
}

/// `With` when `isOn`, else `Remove`.
template <typename T>
    requires std::is_enum_v<T>
constexpr T With(T type, T value, bool isOn) {
    return isOn ? With(type, value) : Remove(type, value);
}

} // namespace foundation::EnumExtensions
