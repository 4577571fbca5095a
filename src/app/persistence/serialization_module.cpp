/*
 * Wires the profile and serialization services into the container and runs their start-up
 * sequence. The order is fixed: the document must exist before migration can look at its version,
 * and migration must finish before records reach the serializers. Both services are single
 * instances, so everything that resolves them works on the same document.
 */
#include "app/persistence/serialization_module.hpp"

#include "app/persistence/build_version.hpp"
#include "app/persistence/json_storage_format.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "app/persistence/storage_location.hpp"
#include "runtime/di/container.hpp"

namespace app {

void SerializationModuleInstaller::Bind(runtime::di::Container& c) {
    c.Bind<PlayerProfileService, IPlayerProfileService>()
        .FromMethod([](runtime::di::Container& k) {
            return std::make_shared<PlayerProfileService>(
                k.ResolveAll<IStorageLocation>(), k.Resolve<IStorageFormat>(), VersionService::VersionCode());
        })
        .AsSingle();
    c.Bind<SerializationService, ISerializationService>()
        .FromMethod([](runtime::di::Container& k) {
            // The service gets plain references, not shared ownership, so the format and the
            // profile service must stay alive as long as it is used.
            return std::make_shared<SerializationService>(*k.Resolve<IStorageFormat>(),
                                                          *k.Resolve<PlayerProfileService>());
        })
        .AsSingle();
}

SerializationModuleInitializer::SerializationModuleInitializer(PlayerProfileService& profile,
                                                               SerializationService& serialization,
                                                               IMigrationService& migration)
    : SerializationModuleInitializer(profile, serialization, migration, VersionService::VersionCode()) {}

SerializationModuleInitializer::SerializationModuleInitializer(PlayerProfileService& profile,
                                                               SerializationService& serialization,
                                                               IMigrationService& migration,
                                                               std::int32_t buildVersionCode)
    : _profile(profile)
    , _serialization(serialization)
    , _migration(migration)
    , _buildVersion(buildVersionCode) {}

runtime::Task<> SerializationModuleInitializer::InitializeAsync() {
    co_await _profile.InitializeAsync();
    // The test is for inequality, not for older: on build 27 a file from build 26 calls
    // `TryMigrate(26)`, and one from build 28 calls `TryMigrate(28)`.
    if (_profile.IsLoadedFromSave() && _profile.LoadedVersion() != _buildVersion)
        co_await _migration.TryMigrate(_profile.LoadedVersion());
    // Fetches the document itself, so it sees one that the migration replaced. Scopes still
    // blocked at this point are skipped.
    _serialization.Deserialize();
}

runtime::Task<> SerializationModuleInitializer::ShutdownAsync() {
    // Nothing is saved here; progress not serialized before shutdown does not reach the file.
    return runtime::Task<>::CompletedTask();
}

} // namespace app
