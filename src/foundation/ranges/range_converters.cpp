/*
 * Converts both range structs to and from JSON, with one shared reader for the two types. Each
 * Read passes ReadBounds a function for single elements and a flag saying whether a lone value is
 * acceptable. The target's fields are assigned only after ReadBounds returns, so a failed read
 * leaves them untouched.
 */
#include "foundation/ranges/range_converters.hpp"

#include "foundation/ranges/range.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_info.hpp"

#include <cmath>
#include <limits>
#include <typeindex>

namespace foundation {

using runtime::json::Value;

namespace {

std::int32_t ToInt32(const Value& v) {
    // Only integer tokens pass, so a fractional number is refused instead of being rounded.
    if (v.Kind() != runtime::json::ValueKind::Integer)
        throw runtime::FormatException("Expected Integer but found " + std::string(TokenName(v.Kind())));
    // The big-integer test comes first so that AsInt64 is called only on values that are not big
    // integers. 2147483648 is refused here, not wrapped.
    if (v.IsBigInteger() || v.AsInt64() < std::numeric_limits<std::int32_t>::min() ||
        v.AsInt64() > std::numeric_limits<std::int32_t>::max())
        throw runtime::FormatException("Value " + v.ScalarText() + " is out of range for a 32-bit integer");
    return static_cast<std::int32_t>(v.AsInt64());
}

float ToSingle(const Value& v) {
    // Any kind of number is accepted, though the message speaks of Float. The value is read as a
    // double and then narrowed, which can lose digits.
    if (!v.IsNumber())
        throw runtime::FormatException("Expected Float but found " + std::string(TokenName(v.Kind())));
    return static_cast<float>(v.AsDouble());
}

/// Reads {min, max} with `element`; `scalarKind` names the accepted scalar in the message.
template <typename T, typename Element>
std::pair<T, T> ReadBounds(const Value& json, Element element, bool acceptScalar, const char* scalarKind) {
    // Holds the text of the value being read, so the final message names the array element that
    // failed and not the whole array.
    std::string current = json.ScalarText();
    try {
        if (json.IsArray()) {
            std::vector<T> items;
            // Every element is converted before the first two are picked, so [1, 2, 3] reads as 1
            // and 2, but a third element of the wrong kind fails the whole read.
            for (const auto& item : json.Items()) {
                current = item.ScalarText();
                items.push_back(element(item));
            }
            if (items.empty())
                throw runtime::FormatException("An empty array has no bounds");
            if (items.size() == 1)
                return {items[0], items[0]};
            // Orders the pair here because Read assigns the fields directly, without the ordering
            // constructor: [5, 2] gives min 5 and max 2 swapped to 2 and 5.
            return items[0] < items[1] ? std::pair{items[0], items[1]} : std::pair{items[1], items[0]};
        }
        if (acceptScalar) {
            T v = element(json);
            return {v, v};
        }
        throw runtime::FormatException(std::string("Wrong data for Range type in a json, expected ") +
                                       scalarKind + " or [min, max] but found '" + current + "'");
    } catch (const std::exception&) {
        // Also catches the exceptions thrown inside this try block, so each of them gets the same
        // outer message and survives as the cause. current_exception() has to be called while the
        // handler is active.
        throw runtime::FormatException("Error parsing Range from '" + current + "'",
                                       std::current_exception());
    }
}

} // namespace

bool RangeConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.Id() == std::type_index(typeid(Range));
}

Value RangeConverter::Write(const void* value, const runtime::TypeInfo&,
                            const runtime::json::JsonSerializer&) const {
    const auto& r = *static_cast<const Range*>(value);
    // Bounds stored out of order are written that way, but reading orders them: min 5, max 2 is
    // written as [5, 2] and comes back as min 2, max 5.
    if (r.min == r.max)
        return Value::Integer(r.min);
    Value array = Value::Array();
    array.Append(Value::Integer(r.min));
    array.Append(Value::Integer(r.max));
    return array;
}

void RangeConverter::Read(const Value& json, const runtime::json::JsonReadTarget& target,
                          const runtime::json::JsonSerializer&) const {
    bool scalar = json.Kind() == runtime::json::ValueKind::Integer;
    auto [lo, hi] = ReadBounds<std::int32_t>(json, ToInt32, scalar, "Integer");
    // The cast relies on the storage holding a Range, the one type CanConvert accepts.
    auto* r = static_cast<Range*>(target.Storage());
    r->min = lo;
    r->max = hi;
}

bool RangeFConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.Id() == std::type_index(typeid(RangeF));
}

Value RangeFConverter::Write(const void* value, const runtime::TypeInfo&,
                             const runtime::json::JsonSerializer&) const {
    const auto& r = *static_cast<const RangeF*>(value);
    if (r.min == r.max)
        return Value::Single(r.min);
    Value array = Value::Array();
    array.Append(Value::Single(r.min));
    array.Append(Value::Single(r.max));
    return array;
}

void RangeFConverter::Read(const Value& json, const runtime::json::JsonReadTarget& target,
                           const runtime::json::JsonSerializer&) const {
    // The flag covers every number kind, unlike the integer range, which takes only an integer as
    // a lone value.
    auto [lo, hi] = ReadBounds<float>(json, ToSingle, json.IsNumber(), "Float");
    auto* r = static_cast<RangeF*>(target.Storage());
    r->min = lo;
    r->max = hi;
}

} // namespace foundation
