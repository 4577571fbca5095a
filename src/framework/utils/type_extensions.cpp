/*
 * Turns registry type information into text for people and messages, and lists the concrete types
 * usable as a given base. Readable names swap built-in names for keywords and recurse through
 * generic arguments; the short and full name lookups return registered names as they are, so
 * "Int32" stays "Int32" there.
 */
#include "framework/utils/type_extensions.hpp"

#include "foundation/types/types.hpp"

#include <array>
#include <utility>

namespace framework::TypeExtentions {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 14> Keywords{{
    {"String", "string"},
    {"Boolean", "bool"},
    {"Char", "char"},
    {"Decimal", "decimal"},
    {"SByte", "sbyte"},
    {"Byte", "byte"},
    {"Int16", "short"},
    {"UInt16", "ushort"},
    {"Int32", "int"},
    {"UInt32", "uint"},
    {"Int64", "long"},
    {"UInt64", "ulong"},
    {"Single", "float"},
    {"Double", "double"},
}};

} // namespace

std::string ValueTypeNameToKeyword(std::string_view valueTypeName) {
    for (const auto& [name, keyword] : Keywords)
        if (name == valueTypeName)
            return std::string(keyword);
    return std::string(valueTypeName);
}

std::string ReadableName(const runtime::TypeInfo& type) {
    if (!type.IsGeneric())
        return ValueTypeNameToKeyword(type.Name());
    std::string_view name = type.Name();
    // Only the part before the bracket is kept, since the arguments are rebuilt below with their
    // own readable names. A Dictionary of String and Int32 thus gives "Dictionary<string, int>",
    // and nested containers are handled by the recursion.
    name = name.substr(0, name.find('<'));
    std::string text(name);
    text += "<";
    for (std::size_t i = 0; i < type.GenericArgumentCount(); ++i) {
        if (i > 0)
            text += ", ";
        text += ReadableName(type.GenericArgument(i));
    }
    return text + ">";
}

std::string TypeAndAssemblyName(const runtime::TypeInfo& type) {
    const auto* module = type.Module();
    return std::string(type.FullName()) + ", " + (module ? module->name : std::string("System"));
}

std::vector<const runtime::TypeInfo*> GetClassesImplementedAnInterface(const runtime::TypeInfo& base) {
    // The filter holds the base by reference, which is enough because the finished list is
    // returned from this call.
    return foundation::Types::EnumerateAll(base.Registry(), [&base](const runtime::TypeInfo& type) {
        return !type.IsAbstract() && type.IsAssignableTo(base);
    });
}

// The installed check comes before the registry is used, so a message can still be built without
// one.
std::string ShortNameOf(std::type_index type, std::string_view fallback) {
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* info = runtime::TypeRegistry::Current().Find(type))
            return std::string(info->Name());
    return std::string(fallback);
}

std::string FullNameOf(std::type_index type, std::string_view fallback) {
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* info = runtime::TypeRegistry::Current().Find(type))
            return std::string(info->FullName());
    return std::string(fallback);
}

} // namespace framework::TypeExtentions
