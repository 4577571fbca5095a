// The user interface's static module. The installer binds the screen manager (ticked with the
// application container); the interface sound player comes from the sounds' module. The initializer,
// after the assets module's, loads "UIGlobals" ("Persistent"), makes it the interface's shared
// configuration and hands it the sound player; a failed load ends the initialization. The shared
// configuration is cleared again when the initializer goes.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"
#include "ui/views/ui_globals.hpp"

#include <memory>

namespace app {
class IAssetProvider;
}
namespace engine {
class AssetSystem;
}

namespace game {

class UIModuleInstaller final : public app::IModuleInstaller {
public:
    /// Needs a `runtime::FrameScheduler` and an `engine::IInputSource` bound in the container.
    void Bind(runtime::di::Container& container) override;
};

class UIModuleInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<app::IAssetProvider&, ui::IUISoundPlayer&>;
    UIModuleInitializer(app::IAssetProvider& assets, ui::IUISoundPlayer& soundPlayer)
        : _assets(assets)
        , _soundPlayer(soundPlayer) {}
    ~UIModuleInitializer() override;

    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    app::IAssetProvider& _assets;
    ui::IUISoundPlayer& _soundPlayer;
    std::shared_ptr<ui::UIGlobals> _globals;
};

/// The loader of the asset type "uiglobals": a JSON object whose "_animations" sets the button presets
/// by field name (fields left out keep their defaults); anything but an object is a `FormatException`.
void RegisterUIGlobalsLoader(engine::AssetSystem& assets);

} // namespace game
