/*
 * Describes the two range structs to the type registry, giving each a registered name, a JSON
 * converter and its two bounds as fields.
 */
#include "foundation/register_types.hpp"

#include "foundation/ranges/range.hpp"
#include "foundation/ranges/range_converters.hpp"
#include "foundation/types/types.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/types/type_registry.hpp"

namespace foundation {

void RegisterTypes(runtime::TypeRegistry& registry) {
    using runtime::json::JsonConverterAttribute;
    auto m = registry.Module(std::string(FoundationModuleName));
    m.Struct<Range>("Velmora.LibCore.Range")
        .Attr<JsonConverterAttribute>(std::make_shared<RangeConverter>())
        .Field("min", &Range::min)
        .Field("max", &Range::max);
    // Needs its own converter, since RangeConverter accepts only Range and casts the storage to
    // that type.
    m.Struct<RangeF>("Velmora.LibCore.RangeF")
        .Attr<JsonConverterAttribute>(std::make_shared<RangeFConverter>())
        .Field("min", &RangeF::min)
        .Field("max", &RangeF::max);
}

} // namespace foundation
