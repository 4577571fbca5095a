/*
 * Runs the shared serialization step as one of the game's modules, giving it this build's version
 * code; shutdown has no work.
 */
#include "game/shell/startup/save_profile_module.hpp"

#include "app/persistence/build_version.hpp"
#include "app/persistence/serialization_module.hpp"

namespace game {

runtime::Task<> SaveProfileModuleInitializer::InitializeAsync() {
    // The step lives in the coroutine's frame, so it is awaited here; returning its task directly
    // would destroy the step while the task may still need it.
    app::SerializationModuleInitializer step(_profile, _serialization, _migration,
                                             app::VersionService::VersionCode());
    co_await step.InitializeAsync();
}

runtime::Task<> SaveProfileModuleInitializer::ShutdownAsync() {
    return runtime::Task<>::CompletedTask();
}

} // namespace game
