// Small text helpers of the framework: suffixes of component, context and system names, comma lists,
// case of the first letter, and the display name of a registered class. All comparisons are ordinal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class TypeInfo;
}

namespace ecs {

namespace StringExtension {
std::string RemoveSuffix(std::string_view text, std::string_view suffix);
std::string AddSuffix(std::string_view text, std::string_view suffix);
/// Split at ",", each piece trimmed of white space, empty pieces dropped.
std::vector<std::string> ArrayFromCSV(std::string_view values);
/// The non-empty values, trimmed, joined by ", ".
std::string ToCSV(const std::vector<std::string>& values);
/// First character upper- or lower-cased (ASCII), the rest unchanged.
std::string UppercaseFirst(std::string_view text);
std::string LowercaseFirst(std::string_view text);
/// First character upper-cased, a space before each upper-case letter that follows a non-space.
std::string ToSpacedCamelCase(std::string_view text);
} // namespace StringExtension

namespace ComponentStringExtension {
inline constexpr std::string_view COMPONENT_SUFFIX = "Component";
std::string RemoveComponentSuffix(std::string_view name);
std::string AddComponentSuffix(std::string_view name);
} // namespace ComponentStringExtension

namespace ContextStringExtension {
inline constexpr std::string_view CONTEXT_SUFFIX = "Context";
std::string RemoveContextSuffix(std::string_view name);
std::string AddContextSuffix(std::string_view name);
} // namespace ContextStringExtension

namespace SystemStringExtension {
std::string RemoveSystemSuffix(std::string_view name);
std::string AddSystemSuffix(std::string_view name);
} // namespace SystemStringExtension

namespace InterfaceTypeExtension {
/// False for an interface; otherwise whether `type` implements `interfaceType`.
bool ImplementsInterface(const runtime::TypeInfo& type, const runtime::TypeInfo& interfaceType);
} // namespace InterfaceTypeExtension

namespace TypeSerializationExtension {
/// The short display name of a registered type: the keyword of a primitive ("int", "string"), the
/// short name of a class with a nested class's "+" written as ".", "Name<Arg, ...>" for a constructed
/// type and "Element[]" for arrays.
std::string ToCompilableString(const runtime::TypeInfo& type);
} // namespace TypeSerializationExtension

} // namespace ecs
