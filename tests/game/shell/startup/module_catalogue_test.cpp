// The game's own module classes as the module service finds and orders them: every module the start-up
// needs is found, and the orders the modules rely on hold.
#include "app/modules/game_modules_service.hpp"
#include "main/catalogue.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const std::vector<app::ModuleDesc*>& modules) {
    std::vector<std::string> names;
    for (const app::ModuleDesc* m : modules)
        names.push_back(m->ToString());
    return names;
}

/// Where `name` stands in `names`; fails the test when it is missing.
std::ptrdiff_t At(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    EXPECT_NE(it, names.end()) << name << " is missing";
    return it - names.begin();
}

TEST(ModuleCatalogue, FindsEveryModuleAndKeepsTheOrdersTheGameReliesOn) {
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    app::GameModulesService service;
    const auto& statics = service.Scope(app::ModuleScope::Static);
    const auto& dynamics = service.Scope(app::ModuleScope::Dynamic);

    // The device services come from their own installers.
    const auto installers = Names(statics.Installers);
    At(installers, "[Static/NativeNotificationsInstaller]");
    At(installers, "[Static/NativeRateUsInstaller]");

    // The profile is read before anything that reads saved state, the tables before the locations.
    const auto initializers = Names(statics.Initializers);
    EXPECT_LT(At(initializers, "[Static/Assets]"), At(initializers, "[Static/SaveProfile]"));
    EXPECT_LT(At(initializers, "[Static/Assets]"), At(initializers, "[Static/UI]"));
    EXPECT_LT(At(initializers, "[Static/SaveProfile]"), At(initializers, "[Static/Locations]"));
    EXPECT_LT(At(initializers, "[Static/GameDataInitializer]"), At(initializers, "[Static/Locations]"));
    EXPECT_EQ(initializers.back(), "[Static/FinanceInitializer]") << "the economy starts last";

    // A location starts its tutorial before the play and the mission modules, and binds the play
    // module before the mission module.
    const auto perLocation = Names(dynamics.Initializers);
    EXPECT_LT(At(perLocation, "[Dynamic/TutorialDynamicInitializer]"),
              At(perLocation, "[Dynamic/PlayLocation]"));
    EXPECT_LT(At(perLocation, "[Dynamic/PlayLocation]"), At(perLocation, "[Dynamic/Mission]"));
    const auto locationInstallers = Names(dynamics.Installers);
    EXPECT_LT(At(locationInstallers, "[Dynamic/PlayLocation]"), At(locationInstallers, "[Dynamic/Mission]"));
}

} // namespace
