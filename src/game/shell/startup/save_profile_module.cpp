#include "game/shell/startup/save_profile_module.hpp"

#include "app/persistence/build_version.hpp"
#include "app/persistence/json_globals.hpp"
#include "app/persistence/serialization_module.hpp"
#include "toolkit/json/vector_converters.hpp"

namespace game {

app::JsonGlobalsConverters ProfileJsonConverters() {
    app::JsonGlobalsConverters converters;
    converters.vectors = {std::make_shared<toolkit::Vector2Converter>(),
                          std::make_shared<toolkit::Vector3Converter>(),
                          std::make_shared<toolkit::Vector4Converter>()};
    converters.rotations = {std::make_shared<toolkit::QuaternionConverter>()};
    return converters;
}

runtime::Task<> SaveProfileModuleInitializer::InitializeAsync() {
    app::SerializationModuleInitializer step(_profile, _serialization, _migration,
                                             app::VersionService::VersionCode());
    co_await step.InitializeAsync();
}

runtime::Task<> SaveProfileModuleInitializer::ShutdownAsync() {
    return runtime::Task<>::CompletedTask();
}

} // namespace game
