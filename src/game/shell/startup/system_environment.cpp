/*
 * Sets up process-wide behaviour once per object: the build version, the handling of unobserved
 * task failures, the log level and the tween library's limits and messages. The failure handler
 * and the tween hook both end in the runtime log as errors.
 */
#include "game/shell/startup/system_environment.hpp"

#include "app/persistence/build_version.hpp"
#include "engine/tween/tween_manager.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/unobserved_failures.hpp"

namespace game {

void SystemEnvironment::Initialize() {
    if (_initialized)
        return;
    // Read again even when an earlier start-up in this process read one: this build's content decides.
    app::VersionService::Initialize(_content, true);
    _failureHandler = runtime::SetUnobservedFailureHandler(&SystemEnvironment::LogUnobservedFailure);
    if (!_keepInfoLines)
        runtime::Log::SetMinimumLevel(runtime::LogLevel::Warning);
    if (_tweens) {
        _tweens->SetCapacity(TweenCapacity);
        // Only warnings are taken over: they are logged as errors and answered with true. Other
        // types return false and are not logged here.
        _tweens->SetLogHook([](engine::TweenLogType type, std::string_view text) {
            if (type != engine::TweenLogType::Warning)
                return false;
            runtime::Log::Error(text);
            return true;
        });
    }
    // Set last, so a call that threw part-way can be repeated.
    _initialized = true;
}

void SystemEnvironment::LogUnobservedFailure(const std::exception_ptr& error) {
    // Cancellation is a normal way for a task to end, so it is not logged.
    if (!error || runtime::IsCancellation(error))
        return;
    runtime::Log::Error("Unobserved task failure: " + runtime::MessageOf(error));
    // Walks the chain of inner failures: A caused by B caused by C gives three lines, outermost
    // first.
    for (auto cause = runtime::InnerOf(error); cause; cause = runtime::InnerOf(cause))
        runtime::Log::Error("Caused by: " + runtime::MessageOf(cause));
}

} // namespace game
