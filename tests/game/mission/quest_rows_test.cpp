// Goal rows as the configuration database reads them: linked to their mission, with both trigger kinds
// and the marker rewards; and the shipped goals against the rules the mission end relies on.
#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/device/preferences.hpp"
#include "engine/text/localization.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/startup/game_texts.hpp"
#include "main/catalogue.hpp"
#include "mission_fixture.hpp"

#include <filesystem>

namespace mission_test {
namespace {

using namespace game;

/// The given tables after a location "L1" with two missions and empty field tables.
std::shared_ptr<app::IDbContext> LoadTables(std::vector<std::pair<std::string, std::string>> tables) {
    tables.insert(tables.begin(), {{"Locations.LocationModel", R"([{"Id": "L1"}])"},
                                   {"Locations.MissionModel", R"([{"Id": "m1", "LocationId": "L1"},
                                                                 {"Id": "m2", "LocationId": "L1"}])"},
                                   {"Stations.StationModel", "[]"},
                                   {"Stations.StationGroupModel", "[]"},
                                   {"Items.ItemModel", "[]"},
                                   {"Upgrades.UpgradeModel", "[]"}});
    engine::MemoryFileAccess files;
    std::string manifest = R"({"labels": ["DbConfigs"], "assets": [)";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string name = "t" + std::to_string(i);
        files.Add(name + ".json",
                  R"({"$type": ")" + tables[i].first + R"(", "$value": )" + tables[i].second + "}");
        manifest += (i ? "," : "") + std::string(R"({"address": ")") + name +
                    R"(", "type": "text", "file": ")" + name + R"(.json", "labels": ["DbConfigs"]})";
    }
    engine::AssetSystem system(files, engine::AssetManifest::Parse(manifest + "]}", "test"));
    app::LabeledAssetProvider provider(system);
    app::JsonCtxBuilder builder(provider);
    return builder.BuildAsync(nullptr).Result();
}

TEST_F(MissionTest, GoalRowsLoadWithTheirTriggersAndJoinTheirMission) {
    const auto db = LoadTables({
        {"Quests.QuestModel", R"([
            {"MissionId": "m1", "id": "served", "term": "Quest/CustomersServed/Description",
             "titleTerm": "Quest/CustomersServed/Title", "viewName": "CustomersServed",
             "reward": {"t": "Rewards.MissionCompleteReward", "v": {}},
             "questTrigger": {"t": "Quests.TargetValueQuestTrigger", "v": {
                 "ecsTrigger": {"t": "EcsTriggers.CategoryServedTrigger", "v": {}}, "target": 2.5,
                 "fromCurrentPlayerValue": true, "targetId": "Gifts", "questViewType": "GiftsServed"}}},
            {"MissionId": "m2", "id": "clock", "viewName": "TimeLimit",
             "reward": {"t": "Rewards.MissionEndReward", "v": {}},
             "questTrigger": {"t": "Quests.TargetValueToZeroQuestTrigger", "v": {
                 "ecsTrigger": {"t": "EcsTriggers.TimeLimitTrigger", "v": {}}, "initialValue": 90.7}}},
            {"MissionId": "m1", "id": "spoiled", "viewName": "ProductionSpoiled",
             "reward": {"t": "Rewards.MissionFailedReward", "v": {}},
             "questTrigger": {"t": "Quests.TargetValueQuestTrigger", "v": {
                 "ecsTrigger": {"t": "EcsTriggers.ProductionSpoiledTrigger", "v": {}}, "target": 1}}}])"},
    });
    const auto& m1 = db->Get<MissionModel>(DbEntityId("m1"));
    ASSERT_EQ(m1.Quests.size(), 2u); // table order, only its own rows
    const QuestModel& served = *m1.Quests[0];
    EXPECT_EQ(served.Id(), DbEntityId("served"));
    EXPECT_EQ(served.MissionId(), DbEntityId("m1"));
    EXPECT_EQ(served.QuestView(), QuestViewType::CustomersServed);
    EXPECT_EQ(served.DescriptionTerm(), "Quest/CustomersServed/Description");
    EXPECT_EQ(served.TitleTerm(), "Quest/CustomersServed/Title");
    EXPECT_NE(dynamic_cast<MissionCompleteReward*>(served.Reward().get()), nullptr);
    auto* upTo = dynamic_cast<TargetValueQuestTrigger*>(served.Trigger());
    ASSERT_NE(upTo, nullptr);
    EXPECT_EQ(upTo->target, 2.5);
    EXPECT_TRUE(upTo->fromCurrentPlayerValue);
    EXPECT_EQ(upTo->TargetId(), DbEntityId("Gifts"));
    EXPECT_EQ(upTo->QuestViewType(), QuestViewType::GiftsServed);
    EXPECT_NE(dynamic_cast<CategoryServedTrigger*>(upTo->EcsTrigger()), nullptr);
    EXPECT_EQ(served.GetTargetValue(), "2.5");
    EXPECT_FALSE(served.IsOneItemTarget());

    const QuestModel& spoiled = *m1.Quests[1];
    EXPECT_NE(dynamic_cast<MissionFailedReward*>(spoiled.Reward().get()), nullptr);
    EXPECT_TRUE(spoiled.IsOneItemTarget()); // a target of 1
    EXPECT_EQ(spoiled.GetTargetValue(), "1");
    EXPECT_EQ(spoiled.Trigger()->QuestViewType(), std::nullopt);
    EXPECT_EQ(spoiled.Trigger()->TargetId(), DbEntityId::Empty);

    const auto& m2 = db->Get<MissionModel>(DbEntityId("m2"));
    ASSERT_EQ(m2.Quests.size(), 1u);
    auto* down = dynamic_cast<TargetValueToZeroQuestTrigger*>(m2.Quests[0]->Trigger());
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->initialValue, 90.7);
    EXPECT_NE(dynamic_cast<TimeLimitTrigger*>(down->EcsTrigger()), nullptr);
    EXPECT_EQ(m2.Quests[0]->GetTargetValue(), "90"); // a whole number
    EXPECT_NE(dynamic_cast<MissionEndReward*>(m2.Quests[0]->Reward().get()), nullptr);
}

TEST_F(MissionTest, AGoalKindThatIsNoKindFailsTheLoad) {
    EXPECT_NO_THROW(LoadTables({{"Quests.QuestModel", "[]"}}));
    EXPECT_ANY_THROW(LoadTables({
        {"Quests.QuestModel", R"([{"MissionId": "m1", "id": "q", "viewName": "CustomersServed",
            "questTrigger": {"t": "Quests.TargetValueQuestTrigger", "v": {"questViewType": "Flowers"}}}])"},
    }));
}

TEST(ShippedGoals, EveryMissionCanEndAndEveryGoalIsShownInBothLanguages) {
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    const std::filesystem::path content = PETAL_GAME_CONTENT;
    engine::FolderFileAccess files(content.string());
    engine::AssetSystem assets(files, "manifest.json");
    app::LabeledAssetProvider provider(assets);
    app::JsonCtxBuilder builder(provider);
    const auto db = builder.BuildAsync(nullptr).Result();
    engine::Localization texts;
    engine::MemoryPreferences preferences;
    GameTexts::Load(texts, assets, preferences, {});

    std::vector<std::string> faults;
    for (const MissionModel* mission : db->All<MissionModel>().Items()) {
        const std::string where = "mission " + mission->Id().ToString();
        bool ends = false;
        for (const QuestModel* goal : mission->Quests) {
            const std::string at = where + " goal " + goal->Id().ToString();
            const IReward* reward = goal->Reward().get();
            ends = ends || dynamic_cast<const MissionEndReward*>(reward);
            if (!dynamic_cast<const MissionEndReward*>(reward) &&
                !dynamic_cast<const MissionFailedReward*>(reward) &&
                !dynamic_cast<const MissionCompleteReward*>(reward))
                faults.push_back(at + " has no mission reward");
            if (const auto* up = dynamic_cast<const TargetValueQuestTrigger*>(goal->Trigger())) {
                if (up->target < 1)
                    faults.push_back(at + " has a target below 1");
                if (!up->ecsTrigger)
                    faults.push_back(at + " has no value source");
            } else if (const auto* down =
                           dynamic_cast<const TargetValueToZeroQuestTrigger*>(goal->Trigger())) {
                if (down->initialValue < 1)
                    faults.push_back(at + " has a time below 1");
                if (down->fromCurrentPlayerValue)
                    faults.push_back(at + " counts down from the current value: it completes at once");
                if (dynamic_cast<const MissionFailedReward*>(reward))
                    faults.push_back(at + " fails the mission on a countdown");
            } else {
                faults.push_back(at + " has no trigger");
            }
            for (const auto& language : texts.Languages()) {
                texts.SetCurrentLanguage(language);
                for (const auto& term : {goal->TitleTerm(), goal->DescriptionTerm()})
                    if (!texts.HasTerm(term))
                        faults.push_back(at + ": no " + language + " text for \"" + term + "\"");
            }
        }
        if (!ends)
            faults.push_back(where + " has no goal that ends it");
    }
    std::string listed;
    for (const auto& fault : faults)
        listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << listed;
}

} // namespace
} // namespace mission_test
