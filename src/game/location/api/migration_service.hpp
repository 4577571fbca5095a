// The one-time conversion of profiles written by builds older than version 21. The save start-up awaits
// it once, after the profile is read and before its records reach the serializers, with the version
// the profile was loaded with (the build's own for a new profile).
#pragma once

#include "runtime/tasks/task.hpp"

namespace game {

class IMigrationService {
public:
    virtual ~IMigrationService() = default;
    virtual runtime::Task<> TryMigrate(int profileServiceLoadedVersion) = 0;
};

} // namespace game
