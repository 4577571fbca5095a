// The development tools of the start-up: `CheatsInstaller`, an application installer that binds nothing
// (the tools live behind the developer flags, not in a module), and the developer console's window,
// made only when the console is on.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace engine {
class Application;
class SceneLoader;
} // namespace engine
namespace runtime {
class ModuleBuilder;
}

namespace game {

class CheatsInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container&) override {}
};

/// When the container has a developer console: its window ("ui/dev_console"), kept across scene loads
/// and reading the application's keyboard. Nothing otherwise.
void OpenDeveloperConsoleWindow(runtime::di::Container& container, engine::Application& application,
                                engine::SceneLoader& scenes);

/// The console's window and `CheatsInstaller` (a static module).
void RegisterDeveloperToolTypes(runtime::ModuleBuilder& module);

} // namespace game
