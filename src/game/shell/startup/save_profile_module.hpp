// The save profile's static module: its initializer reads the profile (or starts a new one), lets the
// migration upgrade an older build's file, and hands the System records to their serializers.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"

namespace runtime {
class ModuleBuilder;
}

namespace app {
class PlayerProfileService;
class SerializationService;
class IMigrationService;
} // namespace app

namespace game {

class SaveProfileModuleInitializer final : public app::IModuleInitializer {
public:
    using Inject =
        runtime::di::Inject<app::PlayerProfileService&, app::SerializationService&, app::IMigrationService&>;
    SaveProfileModuleInitializer(app::PlayerProfileService& profile, app::SerializationService& serialization,
                                 app::IMigrationService& migration)
        : _profile(profile)
        , _serialization(serialization)
        , _migration(migration) {}

    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    app::PlayerProfileService& _profile;
    app::SerializationService& _serialization;
    app::IMigrationService& _migration;
};

} // namespace game
