/*
 * Converts dates, time spans and big integers to and from JSON integers. Each converter claims
 * exactly one C++ type through `CanConvert`, and `Write` and `Read` then cast their untyped
 * pointers to that type without a check, so they must only be given a type that `CanConvert`
 * accepted. The two tick converters share `ReadTicks` for the token check. The casts and number
 * forms must stay matched, since a value written by one method is read back by the other.
 */
#include "runtime/json/value_type_converters.hpp"

#include "runtime/errors.hpp"
#include "runtime/numeric/big_integer.hpp"
#include "runtime/time/date_time.hpp"
#include "runtime/time/time_span.hpp"
#include "runtime/types/type_info.hpp"

namespace runtime::json {

namespace {

std::int64_t ReadTicks(const Value& json, const TypeInfo& type) {
    // Checked before `AsInt64`, whose own error could not name the target type. A big integer is
    // reported with its digits, because "found Integer" alone would not explain the refusal.
    if (json.Kind() != ValueKind::Integer || json.IsBigInteger()) {
        std::string found = json.Kind() == ValueKind::Integer ? "Integer " + json.IntegerDigits()
                                                              : std::string(TokenName(json.Kind()));
        throw JsonException("Expected 64-bit Integer ticks but found " + found + " while reading " +
                            std::string(type.FullName()));
    }
    return json.AsInt64();
}

} // namespace

bool DateTimeTicksConverter::CanConvert(const TypeInfo& type) const {
    return type.Id() == typeid(DateTime);
}

Value DateTimeTicksConverter::Write(const void* value, const TypeInfo&, const JsonSerializer&) const {
    return Value::Integer(static_cast<const DateTime*>(value)->Ticks());
}

void DateTimeTicksConverter::Read(const Value& json, const JsonReadTarget& target,
                                  const JsonSerializer&) const {
    std::int64_t ticks = ReadTicks(json, target.Type());
    // Both limits are allowed: 0 and `MaxTicks` pass. The check comes before the assignment, so a
    // refused value leaves the target untouched.
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw JsonException("Ticks " + std::to_string(ticks) + " are out of range for " +
                            std::string(target.Type().FullName()));
    *static_cast<DateTime*>(target.Storage()) = DateTime(ticks);
}

bool TimeSpanTicksConverter::CanConvert(const TypeInfo& type) const {
    return type.Id() == typeid(TimeSpan);
}

Value TimeSpanTicksConverter::Write(const void* value, const TypeInfo&, const JsonSerializer&) const {
    return Value::Integer(static_cast<const TimeSpan*>(value)->Ticks());
}

// No range check follows `ReadTicks`: any signed 64-bit count is accepted, negative ones included.
void TimeSpanTicksConverter::Read(const Value& json, const JsonReadTarget& target,
                                  const JsonSerializer&) const {
    *static_cast<TimeSpan*>(target.Storage()) = TimeSpan(ReadTicks(json, target.Type()));
}

bool BigIntegerNumberConverter::CanConvert(const TypeInfo& type) const {
    return type.Id() == typeid(BigInteger);
}

Value BigIntegerNumberConverter::Write(const void* value, const TypeInfo&, const JsonSerializer&) const {
    const auto& number = *static_cast<const BigInteger*>(value);
    // Values that fit take the direct route and skip the decimal text; `IntegerText` would store
    // them the same way.
    if (auto small = number.TryToInt64())
        return Value::Integer(*small);
    return Value::IntegerText(number.ToString());
}

void BigIntegerNumberConverter::Read(const Value& json, const JsonReadTarget& target,
                                     const JsonSerializer&) const {
    if (json.Kind() != ValueKind::Integer)
        throw JsonException("Expected Integer but found " + std::string(TokenName(json.Kind())) +
                            " while reading " + std::string(target.Type().FullName()));
    auto& number = *static_cast<BigInteger*>(target.Storage());
    // 9223372036854775807 goes through `AsInt64`, and 9223372036854775808 is parsed from its
    // digits. The test also keeps `AsInt64` from throwing on a big value.
    number = json.IsBigInteger() ? BigInteger::Parse(json.IntegerDigits()) : BigInteger(json.AsInt64());
}

} // namespace runtime::json
