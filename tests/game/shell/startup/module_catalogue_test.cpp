// The game's own module classes as the module service finds and orders them: the six lists, each in the
// order it runs. The order is behaviour: it decides what each container holds when the next module
// binds, which start-up step sees which service ready, and in which order the location's features and
// their systems first run (the registrators') and the profile's records are written (the installers').
#include "app/modules/game_modules_service.hpp"
#include "main/catalogue.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

Names Of(const std::vector<app::ModuleDesc*>& modules) {
    Names names;
    for (const app::ModuleDesc* m : modules)
        names.push_back(m->ToString());
    return names;
}

TEST(ModuleCatalogue, TheSixListsRunInTheirFixedOrder) {
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    app::GameModulesService service;
    const auto& statics = service.Scope(app::ModuleScope::Static);
    const auto& dynamics = service.Scope(app::ModuleScope::Dynamic);

    EXPECT_EQ(Of(statics.Installers),
              (Names{"[Static/Assets]", "[Static/Serialization]", "[Static/NativeNotificationsInstaller]",
                     "[Static/NativeRateUsInstaller]", "[Static/UI]", "[Static/TutorialInstaller]",
                     "[Static/SoundsInstaller]", "[Static/RewardedAds]", "[Static/Locations]",
                     "[Static/InAppPurchases]", "[Static/GameDataInstaller]", "[Static/GameAnalytics]",
                     "[Static/FinanceInstaller]", "[Static/EcsCoreInstaller]", "[Static/DailyBonusInstaller]",
                     "[Static/CollectionsInstaller]"}));
    EXPECT_EQ(Of(statics.EcsRegistrators),
              (Names{"[Static/LocationsModuleEcsRegistrator]", "[Static/FinanceEcsRegistrator]"}));
    // The profile before the screens, the tables before the locations, the economy last.
    EXPECT_EQ(Of(statics.Initializers),
              (Names{"[Static/Assets]", "[Static/Serialization]", "[Static/UI]", "[Static/SoundsInitializer]",
                     "[Static/GameDataInitializer]", "[Static/Locations]", "[Static/GameAnalytics]",
                     "[Static/FinanceInitializer]"}));

    // The mission's installer and initializer are marked to follow the play module's.
    EXPECT_EQ(Of(dynamics.Installers),
              (Names{"[Dynamic/TutorialDynamicInstaller]", "[Dynamic/ProgressRewardInstaller]",
                     "[Dynamic/OffersInstaller]", "[Dynamic/PlayLocation]", "[Dynamic/Mission]",
                     "[Dynamic/GameCoreInstaller]", "[Dynamic/GameAnalyticsDynamic]",
                     "[Dynamic/FinanceDynamicInstaller]", "[Dynamic/EcsCoreDynamicInstaller]",
                     "[Dynamic/DailyBonusDynamicInstaller]"}));
    // First registered, first run: "Location.Logic" (by the static registrators), "Mission.Logic",
    // "Mission.Visual", "Location.Global", "Location.Visual".
    EXPECT_EQ(Of(dynamics.EcsRegistrators),
              (Names{"[Dynamic/ProgressRewardEcsRegistrator]", "[Dynamic/OffersEcsRegistrator]",
                     "[Dynamic/MissionModuleEcsRegistrator]", "[Dynamic/PlayLocationModuleEcsRegistrator]",
                     "[Dynamic/GameCoreEcsRegistrator]"}));
    // The tutorial's steps are built before the location's initializer starts it. The desktop's
    // stand-ins for the device's video and store windows find their panels beside the modules of their
    // code module.
    EXPECT_EQ(Of(dynamics.Initializers),
              (Names{"[Dynamic/TutorialDynamicInitializer]", "[Dynamic/VideoPanelBinder]",
                     "[Dynamic/LocationsDynamic]", "[Dynamic/PlayLocation]", "[Dynamic/Mission]",
                     "[Dynamic/InAppPurchasesDynamic]", "[Dynamic/StorePanelBinder]",
                     "[Dynamic/EcsCoreDynamicInitializer]"}));
}

} // namespace
