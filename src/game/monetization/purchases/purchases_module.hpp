// The store's modules. The application installer binds the desktop store (unless a store service is
// already bound), the seller under `IInAppController`, the store price processor and the record of
// granted transactions. The location initializer starts the store (once per run, not waited for) and
// lets successes through only while the location is entered: from the end of its enter until its
// unload starts.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

#include <memory>

namespace app {
class DebugConsole;
class IStoreService;
} // namespace app
namespace engine {
class World;
}
namespace runtime {
class ModuleBuilder;
}
namespace ui {
class IScreenManager;
}

namespace game {

class BaseInappController;
class EditorInappController;
class IGameStateMachine;
class StorePurchaseScreen;

/// The installer binds the development store instead of the desktop seller when the run asks for it
/// (`DeveloperOptions::store`); with a developer console it also adds the "Internet Enabled" switch.
class InAppPurchasesModuleInstaller final : public app::IModuleInstaller {
public:
    static constexpr const char* InternetEnabledVariable = "Internet Enabled";
    static constexpr const char* AlwaysFailPurchaseVariable = "AlwaysFailPurchase";
    static constexpr const char* PurchaseToRestoreVariable = "PurchaseToRestore";

    void Bind(runtime::di::Container& container) override;
};

class InAppPurchasesDynamicModuleInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<BaseInappController>, IGameStateMachine&>;
    InAppPurchasesDynamicModuleInitializer(std::shared_ptr<BaseInappController> controller,
                                           IGameStateMachine& machine);

    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    std::shared_ptr<BaseInappController> _controller;
    IGameStateMachine& _machine;
    runtime::Connection _before;
    runtime::Connection _after;
};

/// Lends the location's store panel to the desktop store while the location is loaded, as a screen of
/// the manager's registry.
class StorePanelBinder final : public app::IModuleInitializer {
public:
    using Inject =
        runtime::di::Inject<engine::World&, std::shared_ptr<app::IStoreService>, ui::IScreenManager&>;
    StorePanelBinder(engine::World& world, std::shared_ptr<app::IStoreService> store,
                     ui::IScreenManager& screens);
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    engine::World& _world;
    std::shared_ptr<app::IStoreService> _store;
    ui::IScreenManager& _screens;
    std::shared_ptr<StorePurchaseScreen> _question;
};

/// The development store's console switches: "AlwaysFailPurchase", "PurchaseToRestore" and the
/// action "restore". Nothing without a console.
void DefineDevelopmentStoreVariables(app::DebugConsole* console,
                                     const std::shared_ptr<EditorInappController>& controller);

/// The desktop store's purchase question: its panel and screen.
void RegisterStorePanelTypes(runtime::ModuleBuilder& module);

} // namespace game
