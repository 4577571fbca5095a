// The development tools of the start-up: `CheatsInstaller`, an installer of the application container
// that binds nothing (the tools live behind the developer flags; it is not one of the game's modules),
// and the developer console's window, made only when the console is on.
#pragma once

namespace engine {
class Application;
class SceneLoader;
} // namespace engine
namespace runtime {
class ModuleBuilder;
namespace di {
class Container;
}
} // namespace runtime

namespace game {

class CheatsInstaller final {
public:
    void InstallBindings(runtime::di::Container&) {}
};

/// When the container has a developer console: its window ("ui/dev_console"), kept across scene loads
/// and reading the application's keyboard. Nothing otherwise.
void OpenDeveloperConsoleWindow(runtime::di::Container& container, engine::Application& application,
                                engine::SceneLoader& scenes);

/// The console's window.
void RegisterDeveloperToolTypes(runtime::ModuleBuilder& module);

} // namespace game
