/*
 * Turns dates into text and back through the one format string the converter holds, so reader and
 * writer must be made with the same format. Whatever that format leaves out is lost on the way: a
 * days-only format drops the time of day.
 */
#include "foundation/json/date_time_converter.hpp"

#include "runtime/errors.hpp"
#include "runtime/time/date_time.hpp"
#include "runtime/types/type_info.hpp"

namespace foundation {

bool DateTimeConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.Id() == typeid(runtime::DateTime);
}

runtime::json::Value DateTimeConverter::Write(const void* value, const runtime::TypeInfo&,
                                              const runtime::json::JsonSerializer&) const {
    return runtime::json::Value::String(static_cast<const runtime::DateTime*>(value)->ToString(_format));
}

void DateTimeConverter::Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
                             const runtime::json::JsonSerializer&) const {
    // Null has to be handled before the token check, which would throw on it; the target is reset
    // and does not keep its earlier value.
    if (json.IsNull()) {
        target.Clear();
        return;
    }
    if (!json.IsString())
        throw runtime::JsonException("Expected String but found " + std::string(TokenName(json.Kind())) +
                                     " while reading " + std::string(target.Type().FullName()));
    *static_cast<runtime::DateTime*>(target.Storage()) =
        runtime::DateTime::ParseExact(json.AsString(), _format);
}

} // namespace foundation
