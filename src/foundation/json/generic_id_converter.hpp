// String ids as plain JSON strings. T is a value type whose registered field "_id" holds its text and
// which is made from that text by `T(std::string)`; its default value is the empty id, written as null.
// Null and "" read as the empty id; any other text is passed to the constructor unchanged. Any other
// token is a `JsonException` "Expected String but found <token> while reading <full name of T>".
#pragma once

#include "runtime/json/converter.hpp"
#include "runtime/types/type_info.hpp"

#include <string>
#include <type_traits>
#include <typeindex>

namespace foundation {

namespace detail {
/// The text of the "_id" field of `value`, an instance of `type`.
const std::string& IdText(const void* value, const runtime::TypeInfo& type);
/// The text to build an id from; none for null or "" (the empty id); other tokens throw.
const std::string* IdTextOf(const runtime::json::Value& json, const runtime::TypeInfo& type);
} // namespace detail

template <typename T>
class GenericIdConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override {
        return type.Id() == std::type_index(typeid(T));
    }

    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer&) const override {
        const std::string& text = detail::IdText(value, type);
        return text.empty() ? runtime::json::Value() : runtime::json::Value::String(text);
    }

    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer&) const override {
        const std::string* text = detail::IdTextOf(json, target.Type());
        if constexpr (std::is_constructible_v<T, std::string>) {
            if (text) {
                *static_cast<T*>(target.Storage()) = T(*text);
                return;
            }
        }
        target.Clear();
    }
};

} // namespace foundation
