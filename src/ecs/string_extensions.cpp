/*
 * Text helpers for names and comma lists, plus two queries on runtime type descriptions. The
 * suffix functions for components, contexts and systems all rest on `RemoveSuffix` and
 * `AddSuffix`, which share one case-sensitive ending test. Splitting and joining lists share
 * `Trim`, which returns a view into its argument, so the callers copy the result into strings of
 * their own. `ToCompilableString` calls itself for element and generic argument types, building
 * nested type names from the inside out.
 */
#include "ecs/string_extensions.hpp"

#include "runtime/types/type_info.hpp"

#include <cctype>

namespace ecs {

namespace {
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
bool IsSpace(char c) {
    // The character functions are defined for unsigned char values and EOF, so a negative `char`
    // has to be converted first.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}
} // namespace

namespace StringExtension {

// Takes off one occurrence at most: "MoveSystemSystem" becomes "MoveSystem", and a text equal to
// the suffix becomes empty.
std::string RemoveSuffix(std::string_view text, std::string_view suffix) {
    return std::string(EndsWith(text, suffix) ? text.substr(0, text.size() - suffix.size()) : text);
}

// Applying this twice gives the same result as once, since a text that already has the suffix is
// returned unchanged.
std::string AddSuffix(std::string_view text, std::string_view suffix) {
    return EndsWith(text, suffix) ? std::string(text) : std::string(text) + std::string(suffix);
}

std::vector<std::string> ArrayFromCSV(std::string_view values) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // After a trailing comma `start` equals the size and one last empty piece is seen and dropped,
    // so "a, b,,c," gives "a", "b" and "c".
    while (start <= values.size()) {
        auto comma = values.find(',', start);
        auto piece =
            values.substr(start, comma == std::string_view::npos ? values.size() - start : comma - start);
        // A piece of blanks only is kept trimmed, as empty pieces alone are dropped.
        if (!piece.empty())
            out.emplace_back(Trim(piece));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return out;
}

std::string ToCSV(const std::vector<std::string>& values) {
    std::string out;
    for (const auto& v : values) {
        // The test looks at the untrimmed element, so one of blanks only still takes a place: "a",
        // " ", "b" becomes "a, , b".
        if (v.empty())
            continue;
        if (!out.empty())
            out += ", ";
        out += Trim(v);
    }
    return out;
}

std::string UppercaseFirst(std::string_view text) {
    std::string out(text);
    if (!out.empty())
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string LowercaseFirst(std::string_view text) {
    std::string out(text);
    if (!out.empty())
        out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

std::string ToSpacedCamelCase(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The first character is handled apart, which also keeps `text[i - 1]` below within range.
        if (i == 0) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            continue;
        }
        // Each capital not preceded by a space gets one, so runs of capitals are split as well:
        // "maxHPValue" becomes "Max H P Value".
        if (std::isupper(static_cast<unsigned char>(c)) && text[i - 1] != ' ')
            out += ' ';
        out += c;
    }
    return out;
}

} // namespace StringExtension

namespace ComponentStringExtension {
std::string RemoveComponentSuffix(std::string_view name) {
    return StringExtension::RemoveSuffix(name, COMPONENT_SUFFIX);
}
std::string AddComponentSuffix(std::string_view name) {
    return StringExtension::AddSuffix(name, COMPONENT_SUFFIX);
}
} // namespace ComponentStringExtension

namespace ContextStringExtension {
std::string RemoveContextSuffix(std::string_view name) {
    return StringExtension::RemoveSuffix(name, CONTEXT_SUFFIX);
}
std::string AddContextSuffix(std::string_view name) {
    return StringExtension::AddSuffix(name, CONTEXT_SUFFIX);
}
} // namespace ContextStringExtension

namespace SystemStringExtension {
std::string RemoveSystemSuffix(std::string_view name) {
    return StringExtension::RemoveSuffix(name, "System");
}
std::string AddSystemSuffix(std::string_view name) {
    return StringExtension::AddSuffix(name, "System");
}
} // namespace SystemStringExtension

namespace InterfaceTypeExtension {
// An interface type gives false whatever it extends. Entries are compared by address, so both
// sides must refer to the same `TypeInfo` object for a match.
bool ImplementsInterface(const runtime::TypeInfo& type, const runtime::TypeInfo& interfaceType) {
    if (type.IsInterface())
        return false;
    for (const auto* i : type.Interfaces())
        if (i == &interfaceType)
            return true;
    return false;
}
} // namespace InterfaceTypeExtension

namespace TypeSerializationExtension {

// Turns a type into source notation without its namespace: keywords for the listed primitives,
// "[]" after an array's element type, and otherwise the short name with its generic arguments in
// angle brackets.
std::string ToCompilableString(const runtime::TypeInfo& type) {
    using runtime::TypeCode;
    if (type.IsPrimitive()) {
        switch (type.Code()) {
        case TypeCode::Boolean:
            return "bool";
        case TypeCode::Char:
            return "char";
        case TypeCode::SByte:
            return "sbyte";
        case TypeCode::Byte:
            return "byte";
        case TypeCode::Int16:
            return "short";
        case TypeCode::UInt16:
            return "ushort";
        case TypeCode::Int32:
            return "int";
        case TypeCode::UInt32:
            return "uint";
        case TypeCode::Int64:
            return "long";
        case TypeCode::UInt64:
            return "ulong";
        case TypeCode::Single:
            return "float";
        case TypeCode::Double:
            return "double";
        case TypeCode::Decimal:
            return "decimal";
        case TypeCode::String:
            return "string";
        default:
            // A primitive without a keyword here goes on to the general naming below.
            break;
        }
    }
    // The "[]" ending of the name separates arrays from other list-shaped types, which are written
    // as generics. An array of int arrays recurses twice and gives "int[][]".
    if (type.Shape() == runtime::TypeShape::List && type.GenericArgumentCount() == 1 &&
        type.Name().ends_with("[]"))
        return ToCompilableString(type.GenericArgument(0)) + "[]";
    std::string_view full = type.FullName();
    // Cutting at "<" first keeps the search for the last dot out of the arguments:
    // "Lib.Map<Lib.Key>" is reduced to "Lib.Map" and then "Map", where the last dot of the whole
    // text would lead to "Key>".
    auto lt = full.find('<');
    std::string_view head = lt == std::string_view::npos ? full : full.substr(0, lt);
    auto dot = head.rfind('.');
    std::string name(dot == std::string_view::npos ? head : head.substr(dot + 1));
    // A "+" marks a nested type, so "Lib.Outer+Inner" ends up as "Outer.Inner".
    for (auto& c : name)
        if (c == '+')
            c = '.';
    // The backtick starts the generic arity, which source notation leaves out: "List`1" becomes
    // "List" before its arguments are added.
    if (auto grave = name.find('`'); grave != std::string::npos)
        name.resize(grave);
    if (type.IsGeneric()) {
        name += "<";
        for (std::size_t i = 0; i < type.GenericArgumentCount(); ++i) {
            if (i > 0)
                name += ", ";
            name += ToCompilableString(type.GenericArgument(i));
        }
        name += ">";
    }
    return name;
}

} // namespace TypeSerializationExtension

} // namespace ecs
