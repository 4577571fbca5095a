/*
 * Fills the type registry with the application's installers, initializers and ECS registrators.
 * Three small templates attach the contract a class implements and its scope, and initializers
 * also get the factory a container makes them with. `RegisterModules` then lists every class under
 * a registry module and a string name, adding `ExecuteAfter` where one must follow another. The
 * code here describes the classes and makes no module object itself.
 */
#include "game/register_modules.hpp"

#include "app/assets/assets_module.hpp"
#include "app/modules/module_contracts.hpp"
#include "app/modules/module_marks.hpp"
#include "app/native/native_modules.hpp"
#include "app/persistence/serialization_module.hpp"
#include "game/economy/collections/collections_module.hpp"
#include "game/economy/economy_modules.hpp"
#include "game/location/module/play_location_module.hpp"
#include "game/location/service/locations_module.hpp"
#include "game/mission/module/mission_module.hpp"
#include "game/monetization/ads/ads_module.hpp"
#include "game/monetization/analytics/analytics_modules.hpp"
#include "game/monetization/daily_bonus/daily_bonus_module.hpp"
#include "game/monetization/offers/offers_module.hpp"
#include "game/monetization/progress_rewards/progress_reward_module.hpp"
#include "game/monetization/purchases/purchases_module.hpp"
#include "game/shell/ecs_core_installers.hpp"
#include "game/shell/save/save_module.hpp"
#include "game/shell/sound/sounds_module.hpp"
#include "game/shell/startup/game_data_module.hpp"
#include "game/shell/startup/ui_module.hpp"
#include "game/tutorial/api/tutorial_initializer.hpp"
#include "game/tutorial/tutorial_module.hpp"
// What the initializers' constructors take, for the container that makes them.
#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/native/store_service.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/scene/world.hpp"
#include "game/economy/finance_processor_impl.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/monetization/ads/rewarded_video_service.hpp"
#include "game/monetization/analytics/analytics_facade.hpp"
#include "game/monetization/purchases/base_inapp_controller.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/game_data.hpp"
#include "game/shell/sound/sound_effects.hpp"
#include "game/shell/sound/sound_service.hpp"
#include "game/shell/sound/ui_sound_player.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/game_state.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace {

using app::DynamicModule;
using app::StaticModule;

// The builder is returned so that a caller can chain further attributes, as the mission's
// installer does with `ExecuteAfter`. The name is written by hand and need not follow the C++
// namespaces: `game::GameDataInstaller` goes by "Game.Data.GameDataInstaller".
template <typename T, typename Scope>
runtime::ClassBuilder<T> Installer(runtime::ModuleBuilder& m, std::string name) {
    auto c = m.Class<T>(std::move(name));
    // The type of `c` depends on `T`, so the `template` keyword is required; without it the `<`
    // would be read as a comparison.
    c.template Implements<app::IModuleInstaller>().template Attr<Scope>();
    return c;
}

// Built like `Installer`, with the registrator contract in place of the installer's. Neither of
// the two attaches a container factory.
template <typename T, typename Scope>
runtime::ClassBuilder<T> Registrator(runtime::ModuleBuilder& m, std::string name) {
    auto c = m.Class<T>(std::move(name));
    c.template Implements<app::IEcsModuleRegistrator>().template Attr<Scope>();
    return c;
}

/// An initializer is made by the scope's container, which injects its constructor's arguments.
template <typename T, typename Scope>
runtime::ClassBuilder<T> Initializer(runtime::ModuleBuilder& m, std::string name) {
    auto c = m.Class<T>(std::move(name));
    // The factory is instantiated here for each `T`, so every initializer's class must be complete
    // in this file. `StorePanelBinder`, for one, needs the world, the store service and the screen
    // manager from its container.
    c.template Implements<app::IModuleInitializer>()
        .template Attr<Scope>()
        .template Attr<app::ContainerFactory>(app::ContainerFactory::Of<T>());
    return c;
}

} // namespace

// `S` marks the application's modules and `D` those of a location; a feature may have classes in
// both. Run order cannot be read from the order of the lines: the locations' initializer stands
// above the configuration's and yet runs after it. A new class that depends on another having run
// must say so with `ExecuteAfter`.
void RegisterModules(runtime::TypeRegistry& registry) {
    using S = StaticModule;
    using D = DynamicModule;

    // Assets.
    auto assets = registry.Module("Velmora.Core.Assets");
    // Two initializers below name this one in `ExecuteAfter`: the screens' and the
    // configuration's. Both need it to stay registered in the static scope they share.
    Initializer<app::AssetsModuleInitializer, S>(assets, "App.Assets.AssetsModuleInitializer");
    Installer<app::AssetsModuleInstaller, S>(assets, "App.Assets.AssetsModuleInstaller");
    // The save profile.
    auto serialization = registry.Module("Velmora.Core.Serialization");
    Initializer<app::SerializationModuleInitializer, S>(serialization,
                                                        "App.Serialization.SerializationModuleInitializer");
    Installer<app::SerializationModuleInstaller, S>(serialization,
                                                    "App.Serialization.SerializationModuleInstaller");
    // The device's notifications and rate dialog.
    auto notifications = registry.Module("Velmora.Core.NativeNotifications");
    // Notifications and the rate dialog register an installer alone: they have bindings but no
    // initializer to start or shut down.
    Installer<app::NativeNotificationsInstaller, S>(notifications, "App.Native.NativeNotificationsInstaller");
    auto rateUs = registry.Module("Velmora.Core.NativeRateUs");
    Installer<app::NativeRateUsInstaller, S>(rateUs, "App.Native.NativeRateUsInstaller");
    // The screens.
    auto screens = registry.Module("Velmora.Core.UI");
    // This waits for the assets only. No order is stated against `GameDataInitializer`, which
    // waits for the same class, so neither may count on the other.
    Initializer<UIModuleInitializer, S>(screens, "Game.UI.UIModuleInitializer")
        .Attr<app::ExecuteAfter>(typeid(app::AssetsModuleInitializer));
    Installer<UIModuleInstaller, S>(screens, "Game.UI.UIModuleInstaller");

    // Everything else is the game's own.
    auto m = registry.Module("Client");
    // The tutorial.
    Initializer<TutorialDynamicInitializer, D>(m, "Game.Tutorial.TutorialDynamicInitializer");
    Installer<TutorialDynamicInstaller, D>(m, "Game.Tutorial.TutorialDynamicInstaller");
    Installer<TutorialInstaller, S>(m, "Game.Tutorial.TutorialInstaller");
    // Sound.
    Initializer<SoundsInitializer, S>(m, "Game.Sound.SoundsInitializer");
    Installer<SoundsInstaller, S>(m, "Game.Sound.SoundsInstaller");
    // Rewarded videos; on the desktop each location finds its own video panel.
    Installer<RewardedAdsModuleInstaller, S>(m, "Game.Monetization.Ads.RewardedAdsModuleInstaller");
    Initializer<VideoPanelBinder, D>(m, "Game.Monetization.Ads.VideoPanelBinder");
    // Progress gifts.
    Registrator<ProgressRewardEcsRegistrator, D>(m, "Game.Monetization.ProgressRewardEcsRegistrator");
    Installer<ProgressRewardInstaller, D>(m, "Game.Monetization.ProgressRewardInstaller");
    // Offers.
    Registrator<OffersEcsRegistrator, D>(m, "Game.Monetization.OffersEcsRegistrator");
    Installer<OffersInstaller, D>(m, "Game.Monetization.OffersInstaller");
    // The mission, bound and started after the location's play module.
    Registrator<MissionModuleEcsRegistrator, D>(m, "Game.Mission.MissionModuleEcsRegistrator");
    // An initializer is ordered after an initializer, and the installer below after an installer.
    // Every `ExecuteAfter` in this list keeps to that, and to one scope, so the mission needs the
    // attribute twice to follow the play module in both steps.
    Initializer<MissionModuleInitializer, D>(m, "Game.Mission.MissionModuleInitializer")
        .Attr<app::ExecuteAfter>(typeid(PlayLocationModuleInitializer));
    Installer<MissionModuleInstaller, D>(m, "Game.Mission.MissionModuleInstaller")
        .Attr<app::ExecuteAfter>(typeid(PlayLocationModuleInstaller));
    // The locations, started once the configuration is built.
    Initializer<LocationsDynamicModuleInitializer, D>(m, "Game.Locations.LocationsDynamicModuleInitializer");
    // Static, as the economy's registrator is; the other registrators in this list belong to a
    // location.
    Registrator<LocationsModuleEcsRegistrator, S>(m, "Game.Locations.LocationsModuleEcsRegistrator");
    // Last link of a chain of three: assets, then configuration, then locations. `typeid` names
    // only the type, so it does not matter that `GameDataInitializer` is registered further down.
    Initializer<LocationsModuleInitializer, S>(m, "Game.Locations.LocationsModuleInitializer")
        .Attr<app::ExecuteAfter>(typeid(GameDataInitializer));
    Installer<LocationsModuleInstaller, S>(m, "Game.Locations.LocationsModuleInstaller");
    // Playing a location.
    Registrator<PlayLocationModuleEcsRegistrator, D>(m, "Game.Locations.PlayLocationModuleEcsRegistrator");
    Initializer<PlayLocationModuleInitializer, D>(m, "Game.Locations.PlayLocationModuleInitializer");
    Installer<PlayLocationModuleInstaller, D>(m, "Game.Locations.PlayLocationModuleInstaller");
    // Store purchases; on the desktop each location finds its own purchase question.
    Initializer<InAppPurchasesDynamicModuleInitializer, D>(
        m, "Game.Monetization.Purchases.InAppPurchasesDynamicModuleInitializer");
    // Static, because the seller and the store are bound once for the application. The initializer
    // above is dynamic, because it lets successes through only while its location is entered.
    Installer<InAppPurchasesModuleInstaller, S>(m,
                                                "Game.Monetization.Purchases.InAppPurchasesModuleInstaller");
    // Dynamic, because the panel it lends belongs to the location's world. No order is stated
    // between this binder and the purchases initializer.
    Initializer<StorePanelBinder, D>(m, "Game.Monetization.Purchases.StorePanelBinder");
    // The configuration tables, built once the assets are there.
    Initializer<GameDataInitializer, S>(m, "Game.Data.GameDataInitializer")
        .Attr<app::ExecuteAfter>(typeid(app::AssetsModuleInitializer));
    Installer<GameDataInstaller, S>(m, "Game.Data.GameDataInstaller");
    // The game's core: autosave, lives, the consent window.
    Registrator<GameCoreEcsRegistrator, D>(m, "Game.GameCoreEcsRegistrator");
    Installer<GameCoreInstaller, D>(m, "Game.GameCoreInstaller");
    // Analytics.
    Installer<GameAnalyticsDynamicModuleInstaller, D>(
        m, "Game.Monetization.GameAnalyticsDynamicModuleInstaller");
    Initializer<GameAnalyticsModuleInitializer, S>(m, "Game.Monetization.GameAnalyticsModuleInitializer");
    Installer<GameAnalyticsModuleInstaller, S>(m, "Game.Monetization.GameAnalyticsModuleInstaller");
    // The economy.
    Installer<FinanceDynamicInstaller, D>(m, "Game.Finance.FinanceDynamicInstaller");
    // The economy's location part is the installer above alone; its registrator, initializer and
    // second installer are the application's.
    Registrator<FinanceEcsRegistrator, S>(m, "Game.Finance.FinanceEcsRegistrator");
    Initializer<FinanceInitializer, S>(m, "Game.Finance.FinanceInitializer");
    Installer<FinanceInstaller, S>(m, "Game.Finance.FinanceInstaller");
    // The entity core.
    Initializer<EcsCoreDynamicInitializer, D>(m, "Game.Ecs.EcsCoreDynamicInitializer");
    Installer<EcsCoreDynamicInstaller, D>(m, "Game.Ecs.EcsCoreDynamicInstaller");
    Installer<EcsCoreInstaller, S>(m, "Game.Ecs.EcsCoreInstaller");
    // The daily bonus.
    Installer<DailyBonusDynamicInstaller, D>(m, "Game.Monetization.DailyBonusDynamicInstaller");
    Installer<DailyBonusInstaller, S>(m, "Game.Monetization.DailyBonusInstaller");
    // Card collections.
    Installer<CollectionsInstaller, S>(m, "Game.Collections.CollectionsInstaller");
}

} // namespace game
