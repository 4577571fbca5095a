#include "foundation/json/date_time_converter.hpp"

#include "runtime/errors.hpp"
#include "runtime/types/type_info.hpp"

namespace foundation {

DateTimeConverter::DateTimeConverter(std::type_index type, std::string format, Format toText,
                                     ParseText fromText)
    : _type(type)
    , _format(std::move(format))
    , _toText(std::move(toText))
    , _fromText(std::move(fromText)) {}

bool DateTimeConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.Id() == _type;
}

runtime::json::Value DateTimeConverter::Write(const void* value, const runtime::TypeInfo&,
                                              const runtime::json::JsonSerializer&) const {
    return runtime::json::Value::String(_toText(value, _format));
}

void DateTimeConverter::Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
                             const runtime::json::JsonSerializer&) const {
    if (json.IsNull()) {
        target.Clear();
        return;
    }
    if (!json.IsString())
        throw runtime::JsonException("Expected String but found " + std::string(TokenName(json.Kind())) +
                                     " while reading " + std::string(target.Type().FullName()));
    _fromText(target.Storage(), json.AsString(), _format);
}

} // namespace foundation
