// Date-times as text in one format (`runtime::DateTime::ToString(format)`), read back with
// `DateTime::ParseExact` in the same format. Nothing in the game installs it; without it a date is
// its 64-bit ticks.
#pragma once

#include "runtime/json/converter.hpp"

#include <string>

namespace foundation {

class DateTimeConverter final : public runtime::json::JsonConverter {
public:
    explicit DateTimeConverter(std::string format)
        : _format(std::move(format)) {}

    /// Exactly `runtime::DateTime`.
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    /// Null reads as the default date; anything but text or null is a `JsonException`; text not in the
    /// format is a `FormatException`.
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;

private:
    std::string _format;
};

} // namespace foundation
