#include "app/persistence/json_globals.hpp"

#include "app/persistence/json_migration.hpp"
#include "engine/math/color.hpp"
#include "foundation/json/big_integer_converter.hpp"
#include "foundation/json/flags_converter.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

namespace app {

using runtime::json::Value;

runtime::json::JsonSerializerSettings JsonGlobals::MakeSettings(JsonGlobalsConverters converters) {
    runtime::json::JsonSerializerSettings s;
    s.formatting = runtime::json::Formatting::None;
    s.omitNullMembers = true;
    auto& c = s.converters;
    c.push_back(std::make_shared<MigrationConverter>(std::make_shared<HashBasedDataMigrator>()));
    c.push_back(std::make_shared<foundation::BigIntegerConverter>());
    c.insert(c.end(), converters.vectors.begin(), converters.vectors.end());
    c.push_back(std::make_shared<ColorConverter>());
    c.insert(c.end(), converters.rotations.begin(), converters.rotations.end());
    c.push_back(std::make_shared<foundation::FlagsConverter>());
    c.insert(c.end(), converters.extra.begin(), converters.extra.end());
    return s;
}

JsonGlobals::JsonGlobals(JsonGlobalsConverters converters, runtime::TypeRegistry* registry)
    : _serializer(MakeSettings(std::move(converters)), registry) {}

bool ColorConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.Id() == typeid(engine::Color);
}

Value ColorConverter::Write(const void* value, const runtime::TypeInfo&,
                            const runtime::json::JsonSerializer&) const {
    const auto c = engine::ToColor32(*static_cast<const engine::Color*>(value));
    Value array = Value::Array();
    for (std::uint8_t channel : {c.r, c.g, c.b, c.a})
        array.Append(Value::Integer(channel));
    return array;
}

void ColorConverter::Read(const Value& json, const runtime::json::JsonReadTarget& target,
                          const runtime::json::JsonSerializer&) const {
    try {
        const char* wrong =
            "Wrong data for Color type in a json, expected [r, g, b, a] or '#RRGGBB' or '#RRGGBBAA'";
        engine::Color color;
        if (json.IsString()) {
            auto parsed = engine::ParseHtmlColor(json.AsString());
            if (!parsed)
                throw runtime::FormatException(wrong);
            color = *parsed;
        } else if (json.IsArray() && json.Size() == 4) {
            engine::Color32 bytes;
            std::uint8_t* channels[] = {&bytes.r, &bytes.g, &bytes.b, &bytes.a};
            for (std::size_t i = 0; i < 4; ++i) {
                if (!json[i].IsNumber())
                    throw runtime::FormatException(wrong);
                const double v = json[i].AsDouble();
                if (!(v >= 0 && v <= 255))
                    throw runtime::FormatException(wrong);
                *channels[i] = static_cast<std::uint8_t>(v);
            }
            color = engine::ToColor(bytes);
        } else {
            throw runtime::FormatException(wrong);
        }
        target.Assign(std::make_shared<engine::Color>(color), target.Type());
    } catch (const std::exception&) {
        throw runtime::FormatException("Error parsing Color from '" + runtime::json::Write(json) + "'",
                                       std::current_exception());
    }
}

} // namespace app
