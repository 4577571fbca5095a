// Date-times as text in one format, written and read back with it. Nothing in the game makes one; the
// date type and its formatting are reached through the functions given.
#pragma once

#include "runtime/json/converter.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace foundation {

class DateTimeConverter final : public runtime::json::JsonConverter {
public:
    using Format = std::function<std::string(const void* value, std::string_view format)>;
    using ParseText = std::function<void(void* value, std::string_view text, std::string_view format)>;

    DateTimeConverter(std::type_index type, std::string format, Format toText, ParseText fromText);

    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    /// Null reads as the default date; anything but text or null is a `JsonException`.
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;

private:
    std::type_index _type;
    std::string _format;
    Format _toText;
    ParseText _fromText;
};

} // namespace foundation
