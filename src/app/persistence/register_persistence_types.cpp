/*
 * Describes the profile document to the type registry, so that type keys in a save can be resolved
 * to classes and objects written back under the same keys. The interfaces carry the converter for
 * values whose concrete class is known only at run time, while the root and location classes list
 * the members to store. `MissingRecordKeys` looks the record keys up in the same registry, so its
 * answer means something only once the features have registered their records.
 */
#include "app/persistence/register_persistence_types.hpp"

#include "app/persistence/profile_type_keys.hpp"
#include "foundation/json/abstract_converter.hpp"
#include "foundation/types/types.hpp"

namespace app {

void RegisterPersistenceTypes(runtime::TypeRegistry& registry) {
    using runtime::json::JsonConverterAttribute;
    auto m = registry.Module("Velmora.Core.Serialization");
    m.Interface<IVersionedData>("Velmora.Persistence.IVersionedData");
    m.Interface<IProfileSegmentData>("Velmora.Persistence.IProfileSegmentData")
        .Implements<IVersionedData>()
        .Attr<JsonConverterAttribute>(
            std::make_shared<foundation::DefaultAbstractConverter<IProfileSegmentData>>());
    m.Interface<IProfileLocationData>("Velmora.Persistence.IProfileLocationData")
        .Implements<IVersionedData>()
        .Attr<JsonConverterAttribute>(
            std::make_shared<foundation::DefaultAbstractConverter<IProfileLocationData>>());
    m.Interface<IProfileData>("Velmora.Persistence.IProfileData")
        .Implements<IVersionedData>()
        .Attr<JsonConverterAttribute>(std::make_shared<foundation::DefaultAbstractConverter<IProfileData>>());
    // The name given here is the key found in existing saves, and the member names are part of the
    // format too, so changing any of these strings breaks older files.
    m.Class<ProfileJsonData>(std::string(ProfileTypeKeys::ProfileJsonData))
        .Implements<IProfileData>()
        .Property("Version", &ProfileJsonData::Version)
        .Field("System", &ProfileJsonData::system)
        .Field("Global", &ProfileJsonData::global)
        .Field("Locations", &ProfileJsonData::locations);
    m.Class<ProfileLocationJsonData>(std::string(ProfileTypeKeys::ProfileLocationJsonData))
        .Implements<IProfileLocationData>()
        .Property("Version", &ProfileLocationJsonData::Version)
        .Field("Id", &ProfileLocationJsonData::id)
        .Field("Data", &ProfileLocationJsonData::data);
    m.Class<ProfileSegmentJsonData>("Velmora.Persistence.ProfileSegmentJsonData")
        .Implements<IProfileSegmentData>()
        .Property("Version", [](const ProfileSegmentJsonData& d) { return d.Version(); });
}

std::vector<std::string> ProfileTypeKeys::MissingRecordKeys(runtime::TypeRegistry& registry) {
    foundation::DefaultTypeResolver<IProfileSegmentData> resolver(registry);
    std::vector<std::string> missing;
    // Missing keys come back in the order of `Records`; an empty result means that every key
    // resolved.
    for (auto key : Records)
        if (!resolver.GetType(key))
            missing.emplace_back(key);
    return missing;
}

} // namespace app
