#include "app/persistence/serialization_module.hpp"

#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"

namespace app {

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
    if (_profile.IsLoadedFromSave() && _profile.LoadedVersion() != _buildVersion)
        co_await _migration.TryMigrate(_profile.LoadedVersion());
    _serialization.Deserialize();
}

runtime::Task<> SerializationModuleInitializer::ShutdownAsync() {
    return runtime::Task<>::CompletedTask();
}

} // namespace app
