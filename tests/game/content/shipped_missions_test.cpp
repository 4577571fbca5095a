// The first shop's missions as they ship: the campaign's shape (twenty missions, every fifth hard, the
// last three repeating, every goal kind and every station action in use) and every mission built by
// the real builder with no upgrade bought and with every upgrade at its top level.
#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_context.hpp"
#include "ecs/contexts.hpp"
#include "ecs/entity.hpp"
#include "engine/animation/animation_file.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/scene/scene_file.hpp"
#include "foundation/random/global_random.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/builder/mission_runtime_model_builder.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/game_data.hpp"
#include "main/catalogue.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <typeindex>

namespace game {
namespace {

using app::DbEntityId;

/// The active location is the first shop; its current mission is the one under test.
class ShopLocations final : public ILocationsService {
public:
    // The level counts as loaded and every location as unlocked, so nothing has to be played or
    // opened before a mission can be built.
    bool LevelLoadCompleted() const override { return true; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _loaded; }
    // There is no location model here; the location is known by its id alone.
    const LocationModel* Location() const override { return nullptr; }
    LevelType GetLevelType() const override { return LevelType::Campaign; }
    const std::string& LocationId() const override { return _id; }
    std::string GetSceneName() const override { return _id; }
    std::optional<std::string> GetActiveLocationId(LevelType) const override { return _id; }
    bool IsUnlocked(const DbEntityId&) override { return true; }
    void SwitchToLocation(const std::string&) override {}
    const MissionModel* GetCurrentMission() const override { return Mission; }
    void UpdateAvailableLocations() override {}
    int CurrentMissionIndex() const override { return Index; }
    bool IsOnInfinityMission() const override { return false; }

    // Set by Build before each mission. The two belong together: the index is the mission's
    // position in the shop's list.
    const MissionModel* Mission = nullptr;
    int Index = 0;

private:
    // A member, because LocationId returns a reference to it. It must match the id under which the
    // fixture finds the shop.
    std::string _id = "Location01";
    runtime::Event<> _loaded;
};

class ShippedMissionsTest : public ::testing::Test {
protected:
    // Types are registered before the tables are built. The shop is a pointer into those tables,
    // so it stays good for as long as the data keeps its context.
    ShippedMissionsTest()
        : files(std::filesystem::path(PETAL_GAME_CONTENT).string())
        , assets(files, "manifest.json")
        , provider(assets) {
        petal::RegisterAllTypes(*registry);
        app::JsonCtxBuilder builder(provider);
        data.Context = builder.BuildAsync(nullptr).Result();
        contexts = std::make_unique<EcsContexts>();
        shop = &data.Get<LocationModel>(DbEntityId("Location01"));
    }
    ~ShippedMissionsTest() override {
        // The test's own contexts go first, then the shared instance; left to the members' own
        // destruction, they would go after it.
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }

    /// Every upgrade of the shop bought at its top level, or none bought at all.
    void BuyUpgrades(bool topLevels) {
        // Earlier purchases are removed first, so a second call does not add to the first. ToArray
        // makes a list of its own, so destroying entities does not disturb the loop.
        for (ecs::Entity* entity : contexts->Game().AllOf<CUpgrade, CUpgradeLvl>().ToArray())
            entity->Destroy();
        if (!topLevels)
            return;
        for (const UpgradeModel* upgrade : shop->Upgrades) {
            ecs::Entity& entity = contexts->Game().CreateEntity();
            entity.Set<CUpgrade>(upgrade);
            // The level is the number of levels: an upgrade with three gets 3. An upgrade that is
            // not bought has no entity, rather than one at level 0.
            entity.Set<CUpgradeLvl>(static_cast<int>(upgrade->_levels.size()));
        }
    }

    // The index counts from 0, and one outside the list throws. Mission and index go into the
    // location service and the index also into the game context, so the builder finds the same
    // mission wherever it looks.
    std::shared_ptr<MissionRuntimeModel> Build(int index) {
        locations.Mission = shop->Missions.at(static_cast<std::size_t>(index));
        locations.Index = index;
        contexts->Game().Set<CCurrentMissionIndex>(index);
        MissionRuntimeModelBuilder builder(data, contexts->Game(), locations, data.Unique<LogicConfig>(),
                                           &random);
        return builder.Build({});
    }

    runtime::ScopedTypeRegistry registry;
    engine::FolderFileAccess files;
    engine::AssetSystem assets;
    app::LabeledAssetProvider provider;
    GameData data;
    std::unique_ptr<EcsContexts> contexts;
    const LocationModel* shop = nullptr;
    ShopLocations locations;
    // A fixed seed, so the draws are the same on each run. The missions of a test share it, and
    // one build therefore starts where the draws of the last ended.
    foundation::GlobalRandom random{11};
};

/// The kind of a goal as its view shows it.
std::optional<QuestViewType> KindOf(const QuestModel& goal) {
    // Goals count up to a target or down to zero, and the two triggers share no type that is used
    // here, so each is tried. Another trigger, or none, gives no value, which the campaign test
    // reports.
    if (const auto* up = dynamic_cast<const TargetValueQuestTrigger*>(goal.Trigger()))
        return up->questViewType;
    if (const auto* down = dynamic_cast<const TargetValueToZeroQuestTrigger*>(goal.Trigger()))
        return down->questViewType;
    return std::nullopt;
}

TEST_F(ShippedMissionsTest, TheCampaignGrowsMissionByMissionAndEndsInThreeRepeatingOnes) {
    // An assertion, since the rules below are tied to positions in a list of twenty.
    ASSERT_EQ(shop->Missions.size(), 20u);
    std::set<QuestViewType> kinds;
    for (std::size_t i = 0; i < shop->Missions.size(); ++i) {
        const MissionModel& mission = *shop->Missions[i];
        const std::string where = "mission " + mission.Id().ToString();
        // Position 0 has the id 1001 and position 19 has 1020.
        EXPECT_EQ(mission.Id().ToString(), std::to_string(1001 + i)) << "ids follow the campaign";
        // Missions 5, 10, 15 and 20 must be hard and the others must not be: the test compares
        // both ways. In the same way the repeating ones are exactly positions 17 to 19.
        EXPECT_EQ(mission.IsDifficult, (i + 1) % 5 == 0) << where << ": every fifth mission is hard";
        EXPECT_EQ(mission.InfinityRepeat, i >= 17) << where << ": the last three repeat";
        EXPECT_TRUE(std::any_of(mission.ItemsCategoryCount.begin(), mission.ItemsCategoryCount.end(),
                                [](const ItemCategoryCountModel& c) { return c.Count > 0; }))
            << where << " orders nothing";
        // A category drawn from has two items at least: with one, every draw of it warns.
        for (const ItemCategoryCountModel& category : mission.ItemsCategoryCount)
            if (category.Count > 0)
                EXPECT_GE(std::count_if(shop->Items.begin(), shop->Items.end(),
                                        [&](const ItemModel* item) {
                                            // Items that can't be ordered do not count towards the
                                            // two.
                                            return item->_canOrder &&
                                                   item->_itemCategoryId == category.Category;
                                        }),
                          2)
                    << where << " orders from " << category.Category.ToString();
        // A mission may have no tutorial orders. When it has some, entry 0 must be empty and the
        // entries from 1 on must each hold something.
        if (!mission.TutorialOrders.empty()) {
            EXPECT_TRUE(mission.TutorialOrders.front().empty()) << where << ": entry 0 is a placeholder";
            for (std::size_t o = 1; o < mission.TutorialOrders.size(); ++o)
                EXPECT_FALSE(mission.TutorialOrders[o].empty()) << where << ": tutorial order " << o;
        }
        bool timeLimit = false, customersLimit = false;
        for (const QuestModel* goal : mission.Quests) {
            const auto kind = KindOf(*goal);
            // Asserted before the kind is read, because reading an empty optional is undefined.
            ASSERT_TRUE(kind) << where << " goal " << goal->Id().ToString();
            kinds.insert(*kind);
            timeLimit = timeLimit || *kind == QuestViewType::TimeLimit;
            customersLimit = customersLimit || *kind == QuestViewType::CustomersLimit;
            if (*kind == QuestViewType::TimeLimit || *kind == QuestViewType::CustomersLimit)
                EXPECT_TRUE(dynamic_cast<const MissionEndReward*>(goal->Reward().get()))
                    << where << ": a limit ends the mission";
        }
        // Either limit is enough, and a mission may have both. Together with the check above, each
        // mission has a goal that ends it.
        EXPECT_TRUE(timeLimit || customersLimit) << where << " never closes";
    }
    // Drinks are served from the greenhouse on; this shop has every other kind.
    for (QuestViewType kind :
         {QuestViewType::CustomersAbandoned, QuestViewType::CustomersLimit, QuestViewType::CustomersServed,
          QuestViewType::EarnedSoft, QuestViewType::TimeLimit, QuestViewType::PerfectService,
          QuestViewType::ServiceScore, QuestViewType::ItemsDiscarded, QuestViewType::ProductionSpoiled,
          QuestViewType::GiftsServed})
        EXPECT_TRUE(kinds.contains(kind)) << "no mission has goal kind " << static_cast<int>(kind);

    // An empty id and "unlocked" mean that no mission has to be played first. Any other must be
    // found among the missions of the whole game, not just this shop's.
    for (const LocationModel* location : data.All<LocationModel>().Items())
        if (!location->MissionToUnlock.IsEmpty() && location->MissionToUnlock != app::DbEntityId("unlocked"))
            EXPECT_NE(data.All<MissionModel>().TryFind(location->MissionToUnlock), nullptr)
                << location->Id().ToString() << " opens after a mission that does not exist";
}

TEST_F(ShippedMissionsTest, EveryMissionBuildsWithNoUpgradesAndWithEveryUpgradeAtItsTop) {
    // Declared outside both passes, so an action counts as used when its station appears in at
    // least one of the forty builds.
    std::set<std::type_index> actions;
    for (const bool topLevels : {false, true}) {
        BuyUpgrades(topLevels);
        for (int i = 0; i < static_cast<int>(shop->Missions.size()); ++i) {
            const std::string where = "mission " +
                                      shop->Missions[static_cast<std::size_t>(i)]->Id().ToString() +
                                      (topLevels ? " at the top levels" : " with no upgrades");
            // A new capture for each build, made before it starts, so the records below belong to
            // this mission alone.
            runtime::LogCapture log;
            std::shared_ptr<MissionRuntimeModel> model;
            ASSERT_NO_THROW(model = Build(i)) << where;
            // A build that succeeds but logs a warning or worse still fails the test.
            for (const auto& record : log.Records())
                EXPECT_LT(record.level, runtime::LogLevel::Warning) << where << ": " << record.text;

            // Collections are told apart by position: stations are at 0 and groups at 2. If the
            // builder's order changes, these two numbers have to change with it.
            const auto stations = app::DbTable<StationRuntimeModel>(*model->Collections().at(0)).Items();
            const auto groups = app::DbTable<GroupRuntimeModel>(*model->Collections().at(2)).Items();
            EXPECT_TRUE(
                std::any_of(groups.begin(), groups.end(),
                            [](const GroupRuntimeModel* g) { return g->Id() == DbEntityId("Counter1"); }))
                << where << " has no first counter";
            // The actions are read from the shop's stations, but count just for those that the
            // builder put into this mission.
            for (const StationModel* station : shop->Stations)
                if (station->Group)
                    for (const auto& action : station->Group->Actions)
                        if (std::any_of(stations.begin(), stations.end(), [&](const StationRuntimeModel* s) {
                                return s->Id() == station->Id();
                            })) {
                            const auto& model = *action;
                            // typeid of a reference to a polymorphic object gives the type it
                            // really has, so the action's own class is stored and not its base.
                            actions.insert(std::type_index(typeid(model)));
                        }
        }
    }
    for (const std::type_index kind :
         {std::type_index(typeid(CounterActionModel)), std::type_index(typeid(ItemProductionActionModel)),
          std::type_index(typeid(TrayActionModel)), std::type_index(typeid(TrashCanActionModel)),
          std::type_index(typeid(PlantsWateringActionModel)),
          std::type_index(typeid(PlantsScrappingActionModel))})
        EXPECT_TRUE(actions.contains(kind)) << "a station action no mission uses";
}

/// The parameter names of a controller, and the names of the states of its layers.
std::set<std::string> NamesOf(const engine::AnimatorController& controller) {
    // States get the prefix "state ", so that a state and a parameter of the same name are not
    // taken for each other.
    std::set<std::string> names;
    for (const auto& parameter : controller.parameters)
        names.insert(parameter.name);
    for (const auto& layer : controller.layers)
        for (const auto& state : layer.states)
            names.insert("state " + state.name);
    return names;
}

TEST_F(ShippedMissionsTest, TheShopsAnimationsAndItemViewsShip) {
    // Written by hand: the parameters and states that each controller must have. Names are looked
    // up exactly, and a controller may have more than are listed here.
    const std::vector<std::pair<const char*, std::vector<std::string>>> expected{
        {"anim/florist",
         {"state Idle", "isWalking", "isLeftHandUp", "isRightHandUp", "isGoingDown", "watering_flowers",
          "tie_ribbon", "cutting_flowers", "HoldTypeLeft", "HoldTypeRight", "isSad", "isHappy"}},
        {"anim/customer", {"isWalking", "order", "angry", "thinking", "sleep", "breakAngry"}},
        {"anim/station", {"InteractionFault", "Warning", "InteractionSuccess"}},
        {"anim/cat", {"Reset"}},
        {"anim/helper",
         {"state idle", "state walk", "state craft", "isWalking", "isCrafting", "isSad", "isHappy"}},
    };
    for (const auto& [address, names] : expected) {
        auto text = assets.Load<engine::TextAsset>(address);
        const engine::AnimationFile file = engine::ParseAnimationFile(text.asset->text, address);
        // Released after parsing, because the parser reads the text from the asset. From here on
        // the parsed file is used alone.
        assets.Release(text.handle);
        ASSERT_TRUE(file.controller) << address;
        const auto present = NamesOf(*file.controller);
        for (const auto& name : names)
            EXPECT_TRUE(present.contains(name)) << address << " lacks " << name;
    }
    // Items that can't be ordered are included, so each item of the shop needs its view.
    for (const ItemModel* item : shop->Items)
        EXPECT_TRUE(assets.LoadsAs<engine::TextAsset>(item->_prefabName))
            << "item " << item->Id().ToString() << ": no view template \"" << item->_prefabName << "\"";
}

} // namespace
} // namespace game
