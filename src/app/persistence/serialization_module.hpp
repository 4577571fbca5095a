// The save module's start-up step: read the profile (or start a new one), let the profile migration
// upgrade it, then hand the System records to their serializers.
#pragma once

#include "runtime/tasks/task.hpp"

#include <cstdint>

namespace app {

class PlayerProfileService;
class SerializationService;

/// Upgrades a whole profile saved by an older build; may rewrite the document or delete the profile.
class IMigrationService {
public:
    virtual ~IMigrationService() = default;
    virtual runtime::Task<> TryMigrate(std::int32_t loadedVersion) = 0;
};

class SerializationModuleInitializer {
public:
    /// All three must outlive the initializer's tasks. `buildVersionCode` is the running build's.
    SerializationModuleInitializer(PlayerProfileService& profile, SerializationService& serialization,
                                   IMigrationService& migration, std::int32_t buildVersionCode);

    /// A profile saved by this very build is never migrated. A failed migration fails the task.
    runtime::Task<> InitializeAsync();
    runtime::Task<> ShutdownAsync();

private:
    PlayerProfileService& _profile;
    SerializationService& _serialization;
    IMigrationService& _migration;
    std::int32_t _buildVersion;
};

} // namespace app
