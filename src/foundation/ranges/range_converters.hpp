// The JSON forms of `Range` and `RangeF`: one number when min equals max, else [min, max] as stored.
// Reading takes a number or an array (one element {e, e}; two or more: the first two, ordered). Any
// failure is a `FormatException` "Error parsing Range from '<value>'" (also for `RangeF`) whose inner
// cause says what was wrong.
#pragma once

#include "runtime/json/converter.hpp"

namespace foundation {

class RangeConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

class RangeFConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

} // namespace foundation
