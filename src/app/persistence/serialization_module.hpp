// The save profile's static module. The installer binds the profile service (over every storage
// location and the storage format the container holds) and the serialization service, one each. The
// initializer reads the profile (or starts a new one), lets the profile migration upgrade an older
// build's file, then hands the System records to their serializers.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"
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

class SerializationModuleInstaller final : public IModuleInstaller {
public:
    /// Needs the `IStorageLocation`s and the `IStorageFormat` bound in the container.
    void Bind(runtime::di::Container& container) override;
};

class SerializationModuleInitializer final : public IModuleInitializer {
public:
    using Inject = runtime::di::Inject<PlayerProfileService&, SerializationService&, IMigrationService&>;
    /// For the running build (`VersionService::VersionCode`).
    SerializationModuleInitializer(PlayerProfileService& profile, SerializationService& serialization,
                                   IMigrationService& migration);
    /// All three must outlive the initializer's tasks. `buildVersionCode` is the running build's.
    SerializationModuleInitializer(PlayerProfileService& profile, SerializationService& serialization,
                                   IMigrationService& migration, std::int32_t buildVersionCode);

    /// A profile saved by this very build is never migrated. A failed migration fails the task.
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    PlayerProfileService& _profile;
    SerializationService& _serialization;
    IMigrationService& _migration;
    std::int32_t _buildVersion;
};

} // namespace app
