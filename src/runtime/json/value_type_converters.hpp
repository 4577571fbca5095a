// The default JSON forms of the runtime's value types, marked on the types by `RegisterTypes`
// (register_types.hpp) so that a converter in the serializer's settings can replace them:
// - `DateTime` and `TimeSpan`: their 64-bit ticks as a JSON integer, exactly; a date reads back with
//   kind Unspecified, and ticks outside the range of dates are a `JsonException`.
// - `BigInteger`: a JSON integer of its decimal digits, exactly, whatever its size.
// Any other token is a `JsonException`.
#pragma once

#include "runtime/json/converter.hpp"

namespace runtime::json {

class DateTimeTicksConverter final : public JsonConverter {
public:
    bool CanConvert(const TypeInfo& type) const override;
    Value Write(const void* value, const TypeInfo& type, const JsonSerializer& serializer) const override;
    void Read(const Value& json, const JsonReadTarget& target,
              const JsonSerializer& serializer) const override;
};

class TimeSpanTicksConverter final : public JsonConverter {
public:
    bool CanConvert(const TypeInfo& type) const override;
    Value Write(const void* value, const TypeInfo& type, const JsonSerializer& serializer) const override;
    void Read(const Value& json, const JsonReadTarget& target,
              const JsonSerializer& serializer) const override;
};

class BigIntegerNumberConverter final : public JsonConverter {
public:
    bool CanConvert(const TypeInfo& type) const override;
    Value Write(const void* value, const TypeInfo& type, const JsonSerializer& serializer) const override;
    void Read(const Value& json, const JsonReadTarget& target,
              const JsonSerializer& serializer) const override;
};

} // namespace runtime::json
