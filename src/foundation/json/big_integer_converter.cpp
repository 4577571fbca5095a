/*
 * Stores a big integer as JSON text and restores it, with one flag set at construction choosing
 * decimal or Base64 for both directions. Nothing in the text tells which form was used, so reader
 * and writer must be made with the same flag.
 */
#include "foundation/json/big_integer_converter.hpp"

#include "foundation/encoding/base64_encoder.hpp"
#include "runtime/errors.hpp"
#include "runtime/numeric/big_integer.hpp"
#include "runtime/types/type_info.hpp"

namespace foundation {

bool BigIntegerConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.Id() == typeid(runtime::BigInteger);
}

runtime::json::Value BigIntegerConverter::Write(const void* value, const runtime::TypeInfo&,
                                                const runtime::json::JsonSerializer&) const {
    const auto& number = *static_cast<const runtime::BigInteger*>(value);
    if (_forceToString)
        return runtime::json::Value::String(number.ToString());
    return runtime::json::Value::String(Base64Encoder::Default().ToBase(number.ToByteArray()));
}

void BigIntegerConverter::Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
                               const runtime::json::JsonSerializer&) const {
    // Null passes this check because it is handled below as empty text. A number token is refused,
    // so a value saved in the plain number form does not load here.
    if (!json.IsNull() && !json.IsString())
        throw runtime::InvalidCastException("Cannot read a big integer from " +
                                            std::string(TokenName(json.Kind())));
    std::string_view text = json.IsNull() ? std::string_view() : std::string_view(json.AsString());
    auto& number = *static_cast<runtime::BigInteger*>(target.Storage());
    // Settled before the choice of form, so zero for empty text does not depend on how either
    // parser treats it.
    if (text.empty()) {
        number = runtime::BigInteger();
        return;
    }
    if (_forceToString) {
        number = runtime::BigInteger::Parse(text);
        return;
    }
    number = runtime::BigInteger::FromByteArray(Base64Encoder::Default().FromBase(text, 0));
}

} // namespace foundation
