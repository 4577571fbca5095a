/*
 * Holds the type-independent half of the string-id converter: fetching an id's text through its
 * registered field, and sorting a JSON token into text, empty id or error. Both results point into
 * the argument and stay valid only as long as it does.
 */
#include "foundation/json/generic_id_converter.hpp"

#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

namespace foundation {

const std::string& detail::IdText(const void* value, const runtime::TypeInfo& type) {
    const auto* field = type.FindMember("_id");
    // The type must be confirmed here because the cast below reads the address as a `std::string`
    // unchecked.
    if (!field || !field->Address(value) || &field->Type() != &type.Registry().Get<std::string>())
        throw runtime::InvalidOperationException("Type " + std::string(type.FullName()) +
                                                 " has no registered text field '_id'");
    return *static_cast<const std::string*>(field->Address(value));
}

const std::string* detail::IdTextOf(const runtime::json::Value& json, const runtime::TypeInfo& type) {
    if (json.IsNull())
        return nullptr;
    if (!json.IsString())
        throw runtime::JsonException("Expected String but found " + std::string(TokenName(json.Kind())) +
                                     " while reading " + std::string(type.FullName()));
    return json.AsString().empty() ? nullptr : &json.AsString();
}

} // namespace foundation
