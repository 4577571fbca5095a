// The order in which the location's modules register their systems, as the real catalogue gives it:
// within "Location.Logic" the gifts' systems come before the offers' and both before the location's.
#include "app/modules/game_modules_service.hpp"
#include "main/catalogue.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace location_test {
namespace {

TEST(LocationModuleOrder, TheLocationsSystemsFollowTheGiftsAndTheOffers) {
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    app::GameModulesService service;
    std::vector<std::string> names;
    for (const app::ModuleDesc* m : service.Scope(app::ModuleScope::Dynamic).EcsRegistrators)
        names.push_back(m->ToString());
    auto at = [&](const std::string& name) {
        const auto it = std::find(names.begin(), names.end(), name);
        EXPECT_NE(it, names.end()) << name << " is missing";
        return it - names.begin();
    };
    EXPECT_LT(at("[Dynamic/ProgressRewardEcsRegistrator]"), at("[Dynamic/OffersEcsRegistrator]"));
    EXPECT_LT(at("[Dynamic/OffersEcsRegistrator]"), at("[Dynamic/PlayLocationModuleEcsRegistrator]"));
    // Made first, the mission's features run before the location's global and visual ones.
    EXPECT_LT(at("[Dynamic/MissionModuleEcsRegistrator]"), at("[Dynamic/PlayLocationModuleEcsRegistrator]"));
}

} // namespace
} // namespace location_test
