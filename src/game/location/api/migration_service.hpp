// The one-time conversion of profiles written by builds older than version 21. The save start-up awaits
// it once, after the profile is read and before its records reach the serializers, with the version
// the profile was loaded with (the build's own for a new profile).
#pragma once

#include "app/persistence/serialization_module.hpp"

namespace game {

using IMigrationService = app::IMigrationService;

} // namespace game
