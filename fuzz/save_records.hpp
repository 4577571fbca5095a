// The game's saved record classes as the fuzz targets see them: a sample profile for the seed corpus,
// and serializers that take each record class in its scope and only look at it (the game's own
// serializers need its running services).
#pragma once

#include "app/persistence/profile_data.hpp"
#include "app/persistence/serialization_types.hpp"

#include <memory>
#include <vector>

namespace app {
class IStorageFormat;
}

namespace fuzz {

/// A profile the way the game leaves it after some play: System, Global and two location sections,
/// each with the records the game writes there. `variant` changes the values and which parts are
/// present.
std::shared_ptr<app::IProfileData> SampleProfile(const app::IStorageFormat& format, int variant);

/// One serializer per record class, in the scope the game reads it from.
std::vector<std::unique_ptr<app::IProfileSegmentSerializer>> RecordSinks();

} // namespace fuzz
