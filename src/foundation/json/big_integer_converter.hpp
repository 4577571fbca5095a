// Arbitrary-precision integers as the Base64 text of their little-endian two's-complement bytes (the
// shortest form that keeps the sign: 0 -> "AA==", 128 -> "gAA="), or as decimal text when made with
// `forceToString`. Null and "" read as 0; a token that is neither text nor null is an
// `InvalidCastException`.
//
// The converter reaches the integer type and the Base64 encoder through `BigIntegerForm`, so it does
// not depend on either implementation.
#pragma once

#include "runtime/json/converter.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace foundation {

struct BigIntegerForm {
    std::type_index type = typeid(void);
    /// Little-endian two's-complement bytes, shortest form (zero is one 00 byte).
    std::function<std::vector<std::uint8_t>(const void* value)> toBytes;
    /// Builds the value from such bytes; no bytes give 0.
    std::function<void(void* value, std::span<const std::uint8_t> bytes)> fromBytes;
    std::function<std::string(const void* value)> toDecimal;
    std::function<void(void* value, std::string_view text)> fromDecimal;
    /// Standard Base64 with "=" padding.
    std::function<std::string(std::span<const std::uint8_t> bytes)> encode;
    std::function<std::vector<std::uint8_t>(std::string_view text)> decode;
};

class BigIntegerConverter final : public runtime::json::JsonConverter {
public:
    explicit BigIntegerConverter(BigIntegerForm form, bool forceToString = false);

    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;

private:
    BigIntegerForm _form;
    bool _forceToString;
};

} // namespace foundation
