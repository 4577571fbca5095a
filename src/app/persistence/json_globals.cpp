/*
 * Builds the serializer that `JsonStorageFormat` reads and writes the profile with; `MakeSettings`
 * is static so that the constructor can call it before `_serializer` exists.
 */
#include "app/persistence/json_globals.hpp"

#include "app/persistence/json_migration.hpp"
#include "foundation/json/big_integer_converter.hpp"
#include "foundation/json/flags_converter.hpp"
#include "toolkit/json/vector_converters.hpp"

namespace app {

runtime::json::JsonSerializerSettings JsonGlobals::MakeSettings(JsonGlobalsConverters converters) {
    runtime::json::JsonSerializerSettings s;
    s.formatting = runtime::json::Formatting::None;
    s.omitNullMembers = true;
    auto& c = s.converters;
    // Migration goes in first and the caller's extras last, so an added converter cannot claim a
    // migratable type ahead of its upgrade.
    c.push_back(std::make_shared<MigrationConverter>(std::make_shared<HashBasedDataMigrator>()));
    c.push_back(std::make_shared<foundation::BigIntegerConverter>());
    for (auto& math : toolkit::VectorConverters()) // Vector2, Vector3, Vector4, Color, Quaternion
        c.push_back(std::move(math));
    c.push_back(std::make_shared<foundation::FlagsConverter>());
    c.insert(c.end(), converters.extra.begin(), converters.extra.end());
    return s;
}

JsonGlobals::JsonGlobals(JsonGlobalsConverters converters, runtime::TypeRegistry* registry)
    : _serializer(MakeSettings(std::move(converters)), registry) {}

} // namespace app
