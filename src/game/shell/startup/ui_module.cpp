/*
 * Binds the screen manager, loads the shared interface configuration and publishes it through a
 * static pointer. The initializer holds the owning pointer, and the static one only refers to the
 * same object. The registered loader builds such a configuration from JSON.
 */
#include "game/shell/startup/ui_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/input/input_source.hpp"
#include "runtime/di/container.hpp"
#include "runtime/json/text.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

void UIModuleInstaller::Bind(runtime::di::Container& container) {
    container.Bind<ui::ScreenManager, ui::IScreenManager>().AsSingle();
}

// The comparison leaves the static pointer alone when another initializer has since published its
// own configuration.
UIModuleInitializer::~UIModuleInitializer() {
    if (_globals && ui::UIGlobals::S == _globals.get())
        ui::UIGlobals::S = nullptr;
}

runtime::Task<> UIModuleInitializer::InitializeAsync() {
    _globals = co_await _assets.LoadAsync<ui::UIGlobals>(std::string(ui::UIGlobals::AssetName),
                                                         std::string(app::AssetCategory::Persistent));
    // Reached only when the load succeeded, so a failed load leaves the static pointer as it was.
    ui::UIGlobals::S = _globals.get();
    _globals->SoundPlayer = &_soundPlayer;
}

runtime::Task<> UIModuleInitializer::ShutdownAsync() {
    return runtime::Task<>::CompletedTask();
}

void RegisterUIGlobalsLoader(engine::AssetSystem& assets) {
    assets.RegisterLoader<ui::UIGlobals>("uiglobals", [](const engine::AssetSource& source) {
        const auto document = runtime::json::Parse(source.Read());
        // Checked before reading fields, so the error can name the asset's address.
        if (!document.IsObject())
            throw runtime::FormatException(source.Entry().address +
                                           ": the interface configuration must be an object");
        auto globals = std::make_shared<ui::UIGlobals>();
        globals->ReadFrom(document);
        return globals;
    });
}

} // namespace game
