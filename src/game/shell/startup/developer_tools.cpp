/*
 * Creates the console window from its template and registers the view's type so that scene files
 * can refer to it. The presence of a `DebugConsole` in the container decides whether a window is
 * made, so the bindings must be in place before the call.
 */
#include "game/shell/startup/developer_tools.hpp"

#include "app/native/debug_console.hpp"
#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/label.hpp"
#include "game/shell/startup/developer_console_view.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void OpenDeveloperConsoleWindow(runtime::di::Container& container, engine::Application& application,
                                engine::SceneLoader& scenes) {
    auto console = container.TryResolve<app::DebugConsole>();
    if (!console)
        return;
    engine::SceneObject& window = scenes.Instantiate("ui/dev_console");
    // The window belongs to the application and not to a scene, so it has to be exempted from
    // scene unloading.
    application.GetWorld().DontDestroyOnLoad(window);
    // Until `Attach` has run the view ignores all keys, F1 included.
    if (auto* view = window.GetComponent<DeveloperConsoleView>())
        view->Attach(*console, application.GetInput());
}

void RegisterDeveloperToolTypes(runtime::ModuleBuilder& m) {
    m.Class<DeveloperConsoleView>("Game.Shell.DeveloperConsoleView")
        .Base<engine::Behaviour>()
        .Field("_panel", &DeveloperConsoleView::_panel)
        .Field("_transcript", &DeveloperConsoleView::_transcript)
        .Field("_line", &DeveloperConsoleView::_line);
}

} // namespace game
