// The installer of the application container. `InstallBindings` binds the application-wide services,
// the game states and every static module's bindings; `Initialize` (called when the container is
// finished) finds the loader canvas, lets the save service, the finance processor and the screen
// manager collect their serializers, processors and screens, and starts the
// entry state without waiting. Pause and resume reach the current state and the pause handlers only
// once start-up has finished; earlier ones are dropped.
#pragma once

#include "app/native/debug_console.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/di/lifecycle.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Application;
class AssetSystem;
class IDeviceClock;
class IFileAccess;
class ISteadyClock;
class IPreferences;
class Localization;
class SceneLoader;
} // namespace engine

namespace runtime::di {
class Container;
}

namespace game {

/// What the start-up hands the composition root: engine services that outlive the container.
struct StartupServices {
    engine::Application& app;
    engine::SceneLoader& scenes;
    engine::AssetSystem& assets;
    engine::IFileAccess& content;
    engine::IPreferences& preferences;
    engine::Localization& texts;
    std::string dataFolder;
    bool keepInfoLines = false;
    /// Where a failing state change goes (class name of the state, failure).
    std::function<void(const std::string&, std::exception_ptr)> onStateFailure;
    /// The device's clocks; the system's when absent.
    std::shared_ptr<engine::IDeviceClock> deviceClock = {};
    std::shared_ptr<const engine::ISteadyClock> steadyClock = {};
    /// The development tools of this run; the developer console is bound only when asked for.
    app::DeveloperOptions developer = {};
};

class RootInstaller final : public runtime::di::IInitializable {
public:
    RootInstaller(StartupServices services, ClientConfig config);
    ~RootInstaller() override;

    void InstallBindings(runtime::di::Container& container);
    void Initialize() override;
    void OnApplicationPause(bool paused);
    bool IsInitialized() const;

private:
    StartupServices _services;
    std::shared_ptr<ClientConfig> _config;
    runtime::di::Container* _container = nullptr;
    bool _installerIsInitialized = false;
};

} // namespace game
