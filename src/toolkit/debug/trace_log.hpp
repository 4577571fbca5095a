// Development tracing: a call line with the calling function's name and its arguments, bracketed
// lists of collections, and named stopwatches that report whole milliseconds. Lines go to the log at
// information level. Main thread only.
//
// C++ cannot walk its own stack portably, so the caller is taken from `std::source_location` (the
// compiler's name of the function, without argument names) and the caller names its arguments:
//
//     void Shop::Spawn(int count, const std::string& name) {
//         TraceLog::Print({{"count", count}, {"name", name}}); // Shop.Spawn( count = 3, name = 'a' )
//     }
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/scene_object.hpp"
#include "runtime/text/number_text.hpp"

#include <chrono>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace toolkit::TraceLog {

namespace detail {

template <typename T>
concept StringLike = std::is_convertible_v<const T&, std::string_view>;
template <typename T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <typename T>
concept Sequence = std::ranges::input_range<const T> && !StringLike<T>;

/// The value's own text: strings as they are, numbers without locale, "True"/"False", a scene
/// object's name, "null" for an absent value, or the value's `ToString()`.
template <typename T>
std::string ToText(const T& value) {
    if constexpr (StringLike<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return runtime::NumberText::ToString(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return runtime::NumberText::ToString(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return runtime::NumberText::ToString(value);
    } else if constexpr (std::is_same_v<T, engine::SceneObject>) {
        return value.Name();
    } else if constexpr (std::is_same_v<T, engine::Ref<engine::SceneObject>>) {
        return value ? value->Name() : "null";
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? ToText(*value) : "null";
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? ToText(*value) : "null";
    } else {
        static_assert(HasToString<T>, "TraceLog needs a text for this type: give it a ToString()");
        return std::string(value.ToString());
    }
}

} // namespace detail

/// "[" + each item's text followed by ", " + "]", the last ", " dropped: [1, 2, 3]; [] when empty.
/// The item text is `print(item)` when a formatter is given, else the item's own text.
template <typename R, typename F = std::nullptr_t>
    requires detail::Sequence<R>
std::string PrintUntyped(const R& source, F print = nullptr) {
    std::string text = "[";
    for (const auto& item : source) {
        if constexpr (std::is_same_v<F, std::nullptr_t>)
            text += detail::ToText(item);
        else
            text += std::string(print(item));
        text += ", ";
    }
    if (text.size() > 1)
        text.resize(text.size() - 2);
    return text + "]";
}

/// "[" + the items' texts joined with "," + "]": [1,2,3].
template <typename R, typename F = std::nullptr_t>
    requires detail::Sequence<R>
std::string Print(const R& source, F print = nullptr) {
    std::string text = "[";
    bool first = true;
    for (const auto& item : source) {
        if (!first)
            text += ",";
        first = false;
        if constexpr (std::is_same_v<F, std::nullptr_t>)
            text += detail::ToText(item);
        else
            text += std::string(print(item));
    }
    return text + "]";
}

/// The text of one argument: a string between single quotes, a scene object by its name, a
/// collection as `PrintUntyped` writes it, anything else its own text.
template <typename T>
std::string ArgumentToString(const T& argument) {
    if constexpr (detail::StringLike<T>)
        return "'" + std::string(std::string_view(argument)) + "'";
    else if constexpr (detail::Sequence<T>)
        return PrintUntyped(argument);
    else
        return detail::ToText(argument);
}

/// One argument of a call line: its parameter name and its text.
struct Argument {
    std::string name;
    std::string text;

    template <typename T>
    Argument(std::string_view parameter, const T& value)
        : name(parameter)
        , text(ArgumentToString(value)) {}
};

/// "Type.Function( a = 1, b = 'x' )", or "Type.Function()" without arguments, from the calling
/// function's compiler name: the last qualifier counts as its type (so a function in a namespace
/// shows that namespace), return type and parameter types are dropped.
std::string CallLine(std::string_view functionName, std::initializer_list<Argument> args);
/// Logs the call line of the function that calls it.
void Print(std::initializer_list<Argument> args = {},
           std::source_location caller = std::source_location::current());

/// Starts or resumes the stopwatch named `msg`, creating it on first use.
void Start(const std::string& msg);
/// Stops the stopwatch without reporting; an unknown name logs "Timer with message '{msg}' not found".
void Pause(const std::string& msg);
/// Stops the stopwatch, logs msg + " : " + whole milliseconds + "ms" and forgets it; an unknown name
/// logs the same error as `Pause`.
void Stop(const std::string& msg);

/// The stopwatches' clock (a steady clock by default); an empty function restores the default.
/// Returns the previous source. For tests.
using TimeSource = std::function<std::chrono::nanoseconds()>;
TimeSource SetTimeSource(TimeSource source);

} // namespace toolkit::TraceLog
