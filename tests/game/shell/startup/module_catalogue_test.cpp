// The game's own module classes as the module service finds and orders them: the six lists, each in the
// order it runs. The order is behaviour: it decides what each container holds when the next module
// binds, which start-up step sees which service ready, and in which order the location's features and
// their systems first run (the registrators') and the profile's records are written (the installers').
#include "app/modules/game_modules_service.hpp"
#include "foundation/types/assembly_utils.hpp"
#include "foundation/types/types.hpp"
#include "game/shell/states/game_state.hpp"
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

// The code modules in the scan's order, each after every module its types refer to; a class is found
// under the module it is registered in.
TEST(ModuleCatalogue, TheCodeModulesComeInTheirOrder) {
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    Names modules;
    Names own;
    for (const auto& m : registry->Modules()) {
        modules.push_back(m->name);
        if (foundation::AssemblyUtils::OwnAssemblies(m.get()))
            own.push_back(m->name);
    }
    EXPECT_EQ(modules, (Names{"System", "Velmora.LibCore", "Velmora.Tavrin", "Engine", "Velmora.BuildSystem",
                              "Velmora.Core.GameModules", "Velmora.Core.Assets", "Velmora.Core.Serialization",
                              "Velmora.Json.Migration", "Velmora.Morvek", "Velmora.Core.DbFramework",
                              "Velmora.Core.NativeNotifications", "Velmora.Core.NativeRateUs",
                              "Velmora.Core.Serialization.Json", "Velmora.Core.UI", "Velmora.SheetDataImport",
                              "States", "Client", "CoreClient"}));
    EXPECT_EQ(own, (Names{"Velmora.Core.Serialization", "Velmora.Json.Migration", "Client"}));

    for (std::size_t i = 0; i < registry->Modules().size(); ++i) {
        const auto& m = *registry->Modules()[i];
        for (const runtime::ModuleInfo* referred : foundation::AssemblyUtils::ReferencedModules(m)) {
            std::size_t at = 0;
            while (registry->Modules()[at].get() != referred)
                ++at;
            EXPECT_LT(at, i) << m.name << " refers to " << referred->name << ", which comes after it";
        }
    }

    using foundation::Types::GetType;
    EXPECT_NE(GetType("App.Assets.AssetsModuleInstaller, Velmora.Core.Assets"), nullptr);
    EXPECT_NE(GetType("Game.UI.UIModuleInstaller, Velmora.Core.UI"), nullptr);
    EXPECT_NE(GetType("Game.States.EntryPointGameState, Client"), nullptr);
    EXPECT_NE(GetType("Data.ProfileJsonData, Velmora.Core.Serialization"), nullptr);
    EXPECT_EQ(GetType("Game.States.EntryPointGameState, Velmora.Core.UI"), nullptr);

    const runtime::TypeInfo& state = registry->Get<game::IGameState>();
    Names states;
    for (const runtime::TypeInfo* t : foundation::Types::EnumerateAll([&](const runtime::TypeInfo& t) {
             return t.IsClass() && !t.IsAbstract() && t.IsAssignableTo(state);
         }))
        states.emplace_back(t->Name());
    EXPECT_EQ(states, (Names{"EntryPointGameState", "InitializeGameState", "EnterMissionGameState",
                             "ExitMissionGameState", "PlayMissionGameState", "LoadLocationGameState",
                             "PlayLocationGameState", "UnloadLocationGameState"}));
}

} // namespace
