#include "foundation/json/big_integer_converter.hpp"

#include "runtime/errors.hpp"
#include "runtime/types/type_info.hpp"

namespace foundation {

BigIntegerConverter::BigIntegerConverter(BigIntegerForm form, bool forceToString)
    : _form(std::move(form))
    , _forceToString(forceToString) {}

bool BigIntegerConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.Id() == _form.type;
}

runtime::json::Value BigIntegerConverter::Write(const void* value, const runtime::TypeInfo&,
                                                const runtime::json::JsonSerializer&) const {
    if (_forceToString)
        return runtime::json::Value::String(_form.toDecimal(value));
    auto bytes = _form.toBytes(value);
    return runtime::json::Value::String(_form.encode(bytes));
}

void BigIntegerConverter::Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
                               const runtime::json::JsonSerializer&) const {
    if (!json.IsNull() && !json.IsString())
        throw runtime::InvalidCastException("Cannot read a big integer from " +
                                            std::string(TokenName(json.Kind())));
    std::string_view text = json.IsNull() ? std::string_view() : std::string_view(json.AsString());
    void* storage = target.Storage();
    if (_forceToString) {
        _form.fromDecimal(storage, text.empty() ? std::string_view("0") : text);
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (!text.empty())
        bytes = _form.decode(text);
    _form.fromBytes(storage, bytes);
}

} // namespace foundation
