/*
 * Wires the location's interface together in three layers. Views come from `LoadedView`, mediators
 * are built around a view plus the services they need, and screens are built around the mediators.
 * The factories capture nothing and resolve what they need from the container handed to them. A
 * dependency fetched with `Resolve` and dereferenced is required, while one fetched with
 * `TryResolve` is optional and reaches the mediator as a pointer that may be null. Two local
 * helpers supply the localization and the function that opens windows by name.
 */
#include "game/location/screens/install_location_screens.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/text_services.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/progress_reward_controller.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/screens/delivered_order_mediator.hpp"
#include "game/location/screens/hub_mediators.hpp"
#include "game/location/screens/hub_views.hpp"
#include "game/location/screens/upgrade_shop_mediator.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/location/windows/briefing_window.hpp"
#include "game/location/windows/buy_hearts_window.hpp"
#include "game/location/windows/change_location_window.hpp"
#include "game/location/windows/settings_window.hpp"
#include "game/monetization/api/offers_side_root_view.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/loaded_views.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/shell/states/game_state.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_progress.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

namespace di = runtime::di;

namespace {

// Looks the localization up through the world's text services, not through a container binding.
// The result is null when the world has no such services, so mediators receive it as an optional
// pointer.
engine::Localization* Texts(di::Container& c) {
    auto* services = engine::TextServices::Find(*c.Resolve<engine::World>());
    return services ? services->GetLocalization() : nullptr;
}

/// Opens one of the location's windows by its class name; one that is not bound says so.
OpenWindow WindowOpener(di::Container& k) {
    // The screen manager is resolved once, when the opener is made, and kept by reference. The
    // container is not captured, so the opener does not depend on it later, but the manager must
    // outlive every copy of the opener.
    return [&screens = *k.Resolve<ui::IScreenManager>()](const std::string& name) {
        using ui::ScreenManagerExtensions::ShowAsync;
        // Names must match exactly: "SettingsScreen" opens the settings, while "Settings" falls
        // through to the warning. A further window needs its own branch here. The returned tasks
        // are dropped, so the caller neither waits for the window nor learns how it ended.
        if (name == "BeforeMissionBriefingScreen")
            (void)ShowAsync<BeforeMissionBriefingScreen>(screens); // the manager's (the application's)
        else if (name == "SettingsScreen")
            (void)ShowAsync<SettingsScreen>(screens); // the manager's (the application's)
        else if (name == "ChangeLocationScreen")
            (void)ShowAsync<ChangeLocationScreen>(screens); // the manager's (the application's)
        else if (name == "BuyHeartsScreen")
            (void)ShowAsync<BuyHeartsScreen>(screens); // the manager's (the application's)
        else
            runtime::Log::Warning("The " + name + " window is not there");
    };
}

} // namespace

void InstallLocationScreenBindings(di::Container& c) {
    // The views are fetched, not constructed here. `AsSingle` makes the mediator and anyone else
    // who resolves a view work on the same object.
    c.Bind<LocationMainView>()
        .FromMethod([](di::Container& k) { return LoadedView<LocationMainView>(k); })
        .AsSingle();
    c.Bind<CurrencyPanelView>()
        .FromMethod([](di::Container& k) { return LoadedView<CurrencyPanelView>(k); })
        .AsSingle();
    c.Bind<GiftPanelView>()
        .FromMethod([](di::Container& k) { return LoadedView<GiftPanelView>(k); })
        .AsSingle();
    c.Bind<OffersSideRootView>()
        .FromMethod([](di::Container& k) { return LoadedView<OffersSideRootView>(k); })
        .AsSingle();
    c.Bind<UpgradeShopView>()
        .FromMethod([](di::Container& k) { return LoadedView<UpgradeShopView>(k); })
        .AsSingle();
    c.Bind<DeliveredOrderView>()
        .FromMethod([](di::Container& k) { return LoadedView<DeliveredOrderView>(k); })
        .AsSingle();

    // Bound under `ITickable` as well, so the object that gets the frame ticks is the same one
    // that `LocationScreen` shows and hides. The currency panel and the upgrade shop are bound the
    // same way.
    c.Bind<LocationMainMediator, di::ITickable>()
        .FromMethod([](di::Container& k) {
            // The braces fill `Services` by position, so this list must follow the field order in
            // the struct. The mediator keeps plain references and pointers: the shared pointers
            // returned by `Resolve` are gone after this expression, and the container has to keep
            // the objects alive.
            return std::make_shared<LocationMainMediator>(LocationMainMediator::Services{
                *k.Resolve<LocationMainView>(), *k.Resolve<OffersSideRootView>(),
                *k.Resolve<ui::IScreenManager>(), k.Resolve<IEcsContexts>()->Game(),
                k.TryResolve<GameStateMachine>().get(), *k.Resolve<ILocationsService>(),
                *k.Resolve<engine::ITrustedClock>(), *k.Resolve<ClientConfig>(), *k.Resolve<engine::World>(),
                Texts(k), WindowOpener(k)});
        })
        .AsSingle();
    c.Bind<CurrencyPanelMediator, di::ITickable>()
        .FromMethod([](di::Container& k) {
            // The order differs from the main part's `Services`: here the game context comes
            // before the screen manager.
            return std::make_shared<CurrencyPanelMediator>(CurrencyPanelMediator::Services{
                *k.Resolve<CurrencyPanelView>(), k.Resolve<IEcsContexts>()->Game(),
                *k.Resolve<ui::IScreenManager>(), *k.Resolve<engine::ITrustedClock>(),
                *k.Resolve<IGameData>(), Texts(k), WindowOpener(k)});
        })
        .AsSingle();
    // There is no `ITickable` here, since this mediator has no `Tick`. The reward controller is
    // optional and is passed as null when it is not bound.
    c.Bind<GiftPanelMediator>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<GiftPanelMediator>(
                *k.Resolve<GiftPanelView>(), k.Resolve<IEcsContexts>()->Game(),
                k.TryResolve<IProgressRewardController>().get(), Texts(k));
        })
        .AsSingle();
    // The third contract, `ITutorialView`, lets the tutorial side reach the shop's mediator
    // without knowing its class.
    c.Bind<UpgradeShopMediator, di::ITickable, ITutorialView>()
        .FromMethod([](di::Container& k) {
            // The asset provider and the tutorial progress are the optional services here, along
            // with the localization; the others must be bound before the shop can be built.
            return std::make_shared<UpgradeShopMediator>(UpgradeShopMediator::Services{
                *k.Resolve<UpgradeShopView>(), k.Resolve<IEcsContexts>()->Game(),
                k.TryResolve<app::IAssetProvider>().get(), *k.Resolve<IUpgradesController>(),
                *k.Resolve<engine::ITrustedClock>(), *k.Resolve<ui::IScreenManager>(),
                *k.Resolve<IFinanceProcessor>(), *k.Resolve<IPurchaseTracker>(),
                *k.Resolve<ILocationsService>(), k.TryResolve<ITutorialProgressController>().get(),
                *k.Resolve<LogicConfig>(), *k.Resolve<engine::World>(), *k.Resolve<runtime::FrameScheduler>(),
                Texts(k)});
        })
        .AsSingle();
    // Unlike the other mediators, this one takes its localization from a container binding and not
    // from `Texts`, so it gets null when `engine::Localization` is not bound, even if the world
    // has text services.
    c.Bind<DeliveredOrderMediator>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<DeliveredOrderMediator>(
                *k.Resolve<DeliveredOrderView>(), k.TryResolve<app::IAssetProvider>().get(),
                k.TryResolve<LockScreenView>().get(), *k.Resolve<runtime::FrameScheduler>(),
                k.TryResolve<engine::Localization>().get());
        })
        .AsSingle();

    // The screens come last, after the mediators they resolve. They hold those mediators by shared
    // pointer, unlike the mediators, which refer to their views by plain reference. Nothing in
    // this function resolves a screen, and they are bound `AsEager` where everything above is
    // `AsSingle`.
    c.Bind<LocationScreen, ui::IUIScreenBase>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<LocationScreen>(
                k.Resolve<LocationMainMediator>(), k.Resolve<CurrencyPanelMediator>(),
                k.Resolve<GiftPanelMediator>(), *k.Resolve<ui::IScreenManager>());
        })
        .AsEager();
    c.Bind<UpgradeScreen, ui::IUIScreenBase>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<UpgradeScreen>(k.Resolve<UpgradeShopMediator>(),
                                                   *k.Resolve<ui::IScreenManager>());
        })
        .AsEager();
    c.Bind<DeliveredOrderScreen, ui::IUIScreenBase>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<DeliveredOrderScreen>(k.Resolve<DeliveredOrderMediator>(),
                                                          *k.Resolve<ui::IScreenManager>());
        })
        .AsEager();
}

} // namespace game
