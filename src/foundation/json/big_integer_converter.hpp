// Arbitrary-precision integers as the Base64 text (the library's default encoder) of their
// little-endian two's-complement bytes in the shortest form that keeps the sign (0 -> "AA==",
// 128 -> "gAA="), or as decimal text when made with `forceToString`. Null and "" read as 0; a token that
// is neither text nor null is an `InvalidCastException`. Installed in the serializer's settings, it
// takes the place of the integer's plain number form.
#pragma once

#include "runtime/json/converter.hpp"

namespace foundation {

class BigIntegerConverter final : public runtime::json::JsonConverter {
public:
    explicit BigIntegerConverter(bool forceToString = false)
        : _forceToString(forceToString) {}

    /// Exactly `runtime::BigInteger`.
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;

private:
    bool _forceToString;
};

} // namespace foundation
