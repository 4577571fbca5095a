// Composite formatting for messages and translations: `Format("Location #{0} is locked!", 3)`.
//
// A format item is "{index[,alignment][:format]}". Indexes may repeat and come in any order; "{{" and
// "}}" write single braces. Numbers take standard formats (D, N, F, E, G, P, R, X with an optional
// digit count: "D2", "N0", "F6") or custom ones built of "0" (a digit, padded), "#" (a digit when there
// is one), "." (decimal point, shown only before digits), "," (thousands groups between digits), "%"
// (times 100), quoted or backslash-escaped literals and ";"-separated sections for positive, negative
// and zero values. Rounding is half away from zero, on the shortest decimal form of floats and doubles.
// "." is always the decimal point. Texts ignore the format; a class with `ToString(std::string_view)`
// or `ToString()` formats itself. An index past the arguments, a malformed brace or an unknown format
// is a `FormatException`.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace runtime {

/// One argument of `Format`, referring to the caller's value for the duration of the call.
class FormatArg {
public:
    enum class Kind { Empty, Int, UInt, Float, Double, Bool, Text, Custom };
    using Renderer = std::string (*)(const void* value, std::string_view format);

    template <typename T>
    static FormatArg From(const T& value);

    /// The value as text under `format` (empty for the default form).
    std::string Render(std::string_view format) const;

private:
    Kind _kind = Kind::Empty;
    int _bytes = 8; // width of an integer, for hexadecimal text of negative values
    std::int64_t _int = 0;
    std::uint64_t _uint = 0;
    double _double = 0;
    float _float = 0;
    std::string_view _text;
    const void* _object = nullptr;
    Renderer _render = nullptr;
};

/// Fills the format items of `format` from `args`.
std::string FormatWith(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg::From(args)...};
    return FormatWith(format, list);
}

/// The default text form of any value `Format` accepts; absent pointers and optionals give "".
template <typename T>
std::string ToText(const T& value) {
    return FormatArg::From(value).Render({});
}

namespace format_detail {
template <typename T>
concept FormatsItself = requires(const T& t, std::string_view f) {
    { t.ToString(f) } -> std::convertible_to<std::string>;
};
template <typename T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <typename T>
struct IsSmartPointer : std::false_type {};
template <typename T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <typename T, typename D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
} // namespace format_detail

template <typename T>
FormatArg FormatArg::From(const T& value) {
    FormatArg arg;
    if constexpr (std::is_same_v<T, bool>) {
        arg._kind = Kind::Bool;
        arg._int = value ? 1 : 0;
    } else if constexpr (std::is_same_v<T, char>) {
        arg._kind = Kind::Text;
        arg._text = std::string_view(&value, 1);
    } else if constexpr (std::is_enum_v<T>) {
        return From(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        arg._kind = Kind::Int;
        arg._int = value;
        arg._bytes = sizeof(T);
    } else if constexpr (std::is_integral_v<T>) {
        arg._kind = Kind::UInt;
        arg._uint = value;
        arg._bytes = sizeof(T);
    } else if constexpr (std::is_same_v<T, float>) {
        arg._kind = Kind::Float;
        arg._float = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        arg._kind = Kind::Double;
        arg._double = static_cast<double>(value);
    } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> ||
                         std::is_same_v<std::decay_t<T>, char*>) {
        arg._kind = Kind::Text;
        arg._text = value ? std::string_view(value) : std::string_view();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        arg._kind = Kind::Text;
        arg._text = std::string_view(value);
    } else if constexpr (std::is_pointer_v<T> || format_detail::IsSmartPointer<T>::value ||
                         format_detail::IsOptional<T>::value) {
        if (value)
            return From(*value);
    } else if constexpr (format_detail::FormatsItself<T>) {
        arg._kind = Kind::Custom;
        arg._object = &value;
        arg._render = [](const void* v, std::string_view f) -> std::string {
            return static_cast<const T*>(v)->ToString(f);
        };
    } else if constexpr (format_detail::HasToString<T>) {
        arg._kind = Kind::Custom;
        arg._object = &value;
        arg._render = [](const void* v, std::string_view) -> std::string {
            return static_cast<const T*>(v)->ToString();
        };
    } else {
        static_assert(sizeof(T) == 0, "this type has no text form; give it ToString()");
    }
    return arg;
}

} // namespace runtime
