// The economy's test contexts plus helpers that make location and upgrade entities from rows owned by
// the fixture.
#pragma once

#include "../economy/economy_fixture.hpp"
#include "ecs/entity.hpp"
#include "game/location/api/location_components.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"

#include <deque>
#include <string>

namespace location_test {

class LocationTest : public economy_test::EconomyTest {
protected:
    /// An upgrade row with `levels` levels, each delivered after `deliveryTime` seconds.
    game::UpgradeModel& MakeUpgradeModel(const std::string& id, int levels = 3, double deliveryTime = 0) {
        auto& model = upgrades.emplace_back();
        model._id = app::DbEntityId(id);
        model._locationId = app::DbEntityId("Location01");
        for (int i = 1; i <= levels; ++i) {
            game::UpgradeLevelModel level;
            level._level = i;
            level._deliveryTime = deliveryTime;
            model._levels.push_back(level);
        }
        return model;
    }

    /// An upgrade entity at `level`.
    ecs::Entity& AddUpgrade(const game::UpgradeModel& model, int level = 0) {
        ecs::Entity& entity = Game().CreateEntity();
        entity.Set<game::CUpgrade>(&model);
        entity.Set<game::CUpgradeLvl>(level);
        return entity;
    }

    game::LocationModel& MakeLocation(const std::string& id) {
        auto& model = locations.emplace_back();
        model._id = app::DbEntityId(id);
        return model;
    }

    std::deque<game::UpgradeModel> upgrades;
    std::deque<game::LocationModel> locations;
};

} // namespace location_test
