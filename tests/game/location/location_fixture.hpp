// The economy's test contexts plus a configuration database of locations, missions and upgrades made
// by the test (call `Build()` after adding rows), and helpers that make upgrade entities.
#pragma once

#include "../economy/economy_fixture.hpp"
#include "app/persistence/json_globals.hpp"
#include "ecs/entity.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/register_location_types.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"

#include <string>
#include <vector>

namespace location_test {

class LocationTest : public economy_test::EconomyTest {
protected:
    explicit LocationTest(RegisterMore more = nullptr)
        : EconomyTest(more) {
        auto m = registry->Module("Game");
        game::RegisterLocationTypes(m);
    }

    /// An upgrade row of "Location01" with `levels` levels, each delivered after `deliveryTime` seconds.
    game::UpgradeModel& MakeUpgradeModel(const std::string& id, int levels = 3, double deliveryTime = 0) {
        auto& model = *upgradeRows.emplace_back(std::make_shared<game::UpgradeModel>());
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

    /// A location row opened by `missionToUnlock`, with `missions` missions "<id>_M<n>" (the
    /// `repeating` last ones repeat).
    game::LocationModel& MakeLocation(const std::string& id, const std::string& missionToUnlock,
                                      int missions = 3, int repeating = 0) {
        auto& model = *locationRows.emplace_back(std::make_shared<game::LocationModel>());
        model._id = app::DbEntityId(id);
        model.SceneName = id + "Scene";
        if (!missionToUnlock.empty())
            model.MissionToUnlock = app::DbEntityId(missionToUnlock);
        for (int i = 0; i < missions; ++i) {
            auto& mission = *missionRows.emplace_back(std::make_shared<game::MissionModel>());
            mission._id = app::DbEntityId(id + "_M" + std::to_string(i));
            mission.LocationId = model._id;
            mission.InfinityRepeat = i >= missions - repeating;
        }
        return model;
    }

    /// Builds the configuration from the rows made so far.
    void Build() {
        app::MemoryCtxBuilder builder({app::DbCollection::Of(bank), app::DbCollection::Of(locationRows),
                                       app::DbCollection::Of(missionRows), app::DbCollection::Of(upgradeRows),
                                       Empty<game::StationModel>(), Empty<game::StationGroupModel>(),
                                       Empty<game::ItemModel>(), Empty<game::QuestModel>()});
        data.Context = builder.BuildAsync(nullptr).Result();
    }

    template <typename T>
    static std::shared_ptr<app::IDbCollection> Empty() {
        return app::DbCollection::Of(std::vector<std::shared_ptr<T>>{});
    }

    /// An upgrade entity at `level`.
    ecs::Entity& AddUpgrade(const game::UpgradeModel& model, int level = 0) {
        ecs::Entity& entity = Game().CreateEntity();
        entity.Set<game::CUpgrade>(&model);
        entity.Set<game::CUpgradeLvl>(level);
        return entity;
    }

    std::vector<std::shared_ptr<game::LocationModel>> locationRows;
    std::vector<std::shared_ptr<game::MissionModel>> missionRows;
    std::vector<std::shared_ptr<game::UpgradeModel>> upgradeRows;
};

} // namespace location_test
