// Flag-set enums (marked with `runtime::FlagsAttribute`) as arrays of member names. Writing lists, in
// ascending unsigned order of value, every member none of whose bits is outside the value (so a zero
// member always, and a composite member beside its parts); bits no member covers are lost. Reading ORs
// each element: a member name (case-sensitive), a decimal number or a comma-separated list of names;
// an element that does not parse is skipped. Anything but an array is a `JsonException`
// "StartArray required but found <token>".
#pragma once

#include "runtime/json/converter.hpp"

namespace foundation {

class FlagsConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

} // namespace foundation
