/*
 * Describes three value types to the registry through one module handle, giving each a converter
 * object of its own wrapped in a JSON attribute.
 */
#include "runtime/register_types.hpp"

#include "runtime/json/value_type_converters.hpp"
#include "runtime/numeric/big_integer.hpp"
#include "runtime/time/date_time.hpp"
#include "runtime/time/time_span.hpp"
#include "runtime/types/type_registry.hpp"

namespace runtime {

void RegisterTypes(TypeRegistry& registry) {
    using json::JsonConverterAttribute;
    // Passed to all three attributes, so the types treat this option alike; change it here for all
    // of them.
    constexpr bool yieldToSettings = true;
    auto m = registry.Module("System");
    m.Struct<DateTime>("System.DateTime")
        .Attr<JsonConverterAttribute>(std::make_shared<json::DateTimeTicksConverter>(), yieldToSettings);
    m.Struct<TimeSpan>("System.TimeSpan")
        .Attr<JsonConverterAttribute>(std::make_shared<json::TimeSpanTicksConverter>(), yieldToSettings);
    m.Struct<BigInteger>("System.Numerics.BigInteger")
        .Attr<JsonConverterAttribute>(std::make_shared<json::BigIntegerNumberConverter>(), yieldToSettings);
}

} // namespace runtime
