#include "game/shell/startup/system_environment.hpp"

#include "app/persistence/build_version.hpp"
#include "engine/tween/tween_manager.hpp"
#include "runtime/log.hpp"

namespace game {

void SystemEnvironment::Initialize() {
    if (_initialized)
        return;
    // Read again even when an earlier start-up in this process read one: this build's content decides.
    app::VersionService::Initialize(_content, true);
    if (!_keepInfoLines)
        runtime::Log::SetMinimumLevel(runtime::LogLevel::Warning);
    if (_tweens) {
        _tweens->SetCapacity(TweenCapacity);
        _tweens->SetLogHook([](engine::TweenLogType type, std::string_view text) {
            if (type != engine::TweenLogType::Warning)
                return false;
            runtime::Log::Error(text);
            return true;
        });
    }
    _initialized = true;
}

} // namespace game
