/*
 * Wires store purchases into the application. The installer binds a store, one of two controllers,
 * the price processor and the profile segment. At run time, changes of game state open and close
 * the controller for purchases, and a binder gives the desktop store its question screen. Shutdown
 * takes these links apart again, because the store and the controller can live longer than the
 * objects linked to them.
 */
#include "game/monetization/purchases/purchases_module.hpp"

#include "app/modules/module_marks.hpp"
#include "app/native/debug_console.hpp"
#include "app/persistence/serialization_service.hpp"
#include "app/persistence/serialization_types.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/preferences.hpp"
#include "engine/input/input_source.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/in_app_blocker_view.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/monetization/purchases/desktop_store_service.hpp"
#include "game/monetization/purchases/editor_inapp_controller.hpp"
#include "game/monetization/purchases/granted_purchases.hpp"
#include "game/monetization/purchases/inapp_price_processor.hpp"
#include "game/monetization/purchases/store_inapp_controller.hpp"
#include "game/monetization/purchases/store_purchase_panel.hpp"
#include "game/monetization/purchases/store_purchase_screen.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/states/game_state.hpp"
#include "game/shell/states/game_states.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace di = runtime::di;

namespace {

// Awaits the start on behalf of a caller that drops the task, so that a failure is logged and not
// lost.
runtime::Task<> LogInitialization(runtime::Task<> initialization) {
    try {
        co_await initialization;
    } catch (const std::exception&) {
        runtime::Log::Failure("[InApp] ");
    }
}

} // namespace

void InAppPurchasesModuleInstaller::Bind(di::Container& c) {
    // A store that is already bound is kept, so whoever supplies another one must bind it before
    // this installer runs.
    if (!c.TryResolve<app::IStoreService>()) {
        // One object serves both interfaces, so a restore works on the same pending purchases that
        // the store delivered.
        c.Bind<DesktopStoreService, app::IStoreService, IStoreRestore>()
            .FromMethod([](di::Container& k) {
                return std::make_shared<DesktopStoreService>(*k.Resolve<engine::IPreferences>(),
                                                             DefaultStorePrices());
            })
            .AsSingle();
    }
    // Read while binding, so the options must be bound earlier; a later change does not switch the
    // controller.
    auto developer = c.TryResolve<app::DeveloperOptions>();
    if (developer && developer->store)
        c.Bind<EditorInappController, BaseInappController, IInAppController>()
            .FromMethod([](di::Container& k) {
                // The input source may be missing: the controller then gets null and its labels
                // stay `FREE`. It keeps a plain pointer, so the container has to hold the source
                // for longer than the controller.
                auto controller = std::make_shared<EditorInappController>(
                    *k.Resolve<engine::IPreferences>(), *k.Resolve<runtime::FrameScheduler>(),
                    k.TryResolve<engine::IInputSource>().get());
                // Done when the controller is made and not while binding, because the console's
                // callbacks need the object itself.
                DefineDevelopmentStoreVariables(k.TryResolve<app::DebugConsole>().get(), controller);
                return controller;
            })
            .AsSingle();
    else
        c.Bind<StoreInappController, BaseInappController, IInAppController>()
            .FromMethod([](di::Container& k) {
                // Device and restore are both optional: without a device the platform name is
                // `Desktop`, and without a bound restore the controller is handed null.
                auto device = k.TryResolve<engine::IDevice>();
                return std::make_shared<StoreInappController>(
                    *k.Resolve<app::IStoreService>(), *k.Resolve<engine::IPreferences>(),
                    DefaultStoreCatalogue(), k.TryResolve<IStoreRestore>(),
                    device ? device->PlatformName() : std::string("Desktop"));
            })
            .AsSingle();
    c.Bind<InappPriceProcessor, IPriceProcessor>().AsSingle();
    c.Bind<InappPurchasesSerializer, app::IProfileSegmentSerializer>().AsSingle();
    // A switch for a developer to play with; nothing in the purchase flow reads it.
    if (auto console = c.TryResolve<app::DebugConsole>())
        console->DefineVariable(InternetEnabledVariable, app::ConsoleValueKind::YesNo, "on");
}

void DefineDevelopmentStoreVariables(app::DebugConsole* console,
                                     const std::shared_ptr<EditorInappController>& controller) {
    if (!console || !controller)
        return;
    // The console's callbacks hold the controller weakly, so they neither keep it alive nor reach
    // a destroyed one. Once it is gone, setting a variable does nothing and `restore` returns an
    // error text.
    std::weak_ptr<EditorInappController> store = controller;
    console->DefineVariable(InAppPurchasesModuleInstaller::AlwaysFailPurchaseVariable,
                            app::ConsoleValueKind::YesNo, controller->AlwaysFailPurchase() ? "on" : "off",
                            [store](const std::string& value) {
                                // Only the exact text `on` switches failing on; any other value
                                // switches it off.
                                if (auto held = store.lock())
                                    held->SetAlwaysFailPurchase(value == "on");
                            });
    console->DefineVariable(InAppPurchasesModuleInstaller::PurchaseToRestoreVariable,
                            app::ConsoleValueKind::Text, controller->PurchaseToRestore(),
                            [store](const std::string& value) {
                                if (auto held = store.lock())
                                    held->SetPurchaseToRestore(value);
                            });
    console->RegisterAction("restore", "delivers PurchaseToRestore as a purchase made elsewhere",
                            [store](const std::vector<std::string>&) -> std::string {
                                auto held = store.lock();
                                if (!held)
                                    return "error: no development store";
                                // `RestorePurchases` does nothing for an empty name, so the
                                // developer is told what to set first.
                                if (held->PurchaseToRestore().empty())
                                    return "set PurchaseToRestore to a product id first";
                                held->RestorePurchases();
                                return "delivered " + held->PurchaseToRestore();
                            });
}

InAppPurchasesDynamicModuleInitializer::InAppPurchasesDynamicModuleInitializer(
    std::shared_ptr<BaseInappController> controller, IGameStateMachine& machine)
    : _controller(std::move(controller))
    , _machine(machine) {}

// Subscribes before the store's start, so that a state change during that start is not missed. The
// start itself is not awaited: a store that is slow or gives no answer must not hold up the
// module.
runtime::Task<> InAppPurchasesDynamicModuleInitializer::InitializeAsync() {
    auto& states = _machine.Machine();
    // Closes the controller before the unload state is entered, so that purchases are not handled
    // while the location is taken down.
    _before = states.OnBeforeStateChanged().Subscribe([this](IGameState*, IGameState* next, const std::any*) {
        if (dynamic_cast<UnloadLocationGameState*>(next))
            _controller->SetCanHandlePurchases(false);
    });
    // Opens it only after the play state has been entered. From unload until then it stays closed,
    // as other states do not touch the switch.
    _after = states.OnAfterStateChanged().Subscribe([this](IGameState*, IGameState* next, const std::any*) {
        if (dynamic_cast<PlayLocationGameState*>(next))
            _controller->SetCanHandlePurchases(true);
    });
    (void)LogInitialization(_controller->InitializeAsync()); // the application's, as the store
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> InAppPurchasesDynamicModuleInitializer::ShutdownAsync() {
    // Closed by hand, because the controller can outlive this object and no state change reaches
    // it after the disconnects below.
    _controller->SetCanHandlePurchases(false);
    _before.Disconnect();
    _after.Disconnect();
    return runtime::Task<>::CompletedTask();
}

StorePanelBinder::StorePanelBinder(engine::World& world, std::shared_ptr<app::IStoreService> store,
                                   ui::IScreenManager& screens)
    : _world(world)
    , _store(std::move(store))
    , _screens(screens) {}

runtime::Task<> StorePanelBinder::InitializeAsync() {
    // Only the desktop store asks through a panel; with another store the binder does nothing.
    if (auto* desktop = dynamic_cast<DesktopStoreService*>(_store.get())) {
        auto panels = _world.FindObjectsOfType<StorePurchasePanel>(true);
        if (!panels.empty()) {
            // The first panel found is used and further ones are ignored. The screen refers to the
            // panel, so the panel must outlive it.
            _question = std::make_shared<StorePurchaseScreen>(*panels.front(), _screens);
            _screens.Register(_question);
        }
        // Without a panel this passes null, and the store then cancels purchases that no script
        // answers.
        desktop->SetDialog(_question.get());
    }
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> StorePanelBinder::ShutdownAsync() {
    // The store holds a plain pointer to the screen, so it is cleared before `_question` is
    // released; otherwise a later purchase could ask a destroyed dialog.
    if (auto* desktop = dynamic_cast<DesktopStoreService*>(_store.get()))
        desktop->SetDialog(nullptr);
    // Unregistering needs the live screen, so it comes before the reset.
    if (_question)
        _screens.Unregister(*_question);
    _question.reset();
    return runtime::Task<>::CompletedTask();
}

void RegisterStorePanelTypes(runtime::ModuleBuilder& m) {
    // The registered names are plain strings, so renaming a member in C++ does not change the name
    // it is registered under.
    m.Class<StorePurchasePanel>("Game.Monetization.Purchases.StorePurchasePanel")
        .Base<engine::Behaviour>()
        .Field("_panel", &StorePurchasePanel::_panel)
        .Field("_product", &StorePurchasePanel::_product)
        .Field("_price", &StorePurchasePanel::_price)
        .Field("_buyButton", &StorePurchasePanel::_buyButton)
        .Field("_cancelButton", &StorePurchasePanel::_cancelButton);
    m.Class<StorePurchaseScreen>("Game.Monetization.Purchases.StorePurchaseScreen");
}

} // namespace game
