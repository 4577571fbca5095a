// Goal rows as the configuration database reads them: linked to their mission, with both trigger kinds
// and the marker rewards; and the shipped goals against the rules the mission end relies on.
#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/location_models.hpp"
#include "mission_fixture.hpp"

namespace mission_test {
namespace {

using namespace game;

/// The given tables after a location "L1" with two missions and empty field tables.
std::shared_ptr<app::IDbContext> LoadTables(std::vector<std::pair<std::string, std::string>> tables) {
    // The fixed tables go in front of the given ones, so the location and missions that goal rows
    // refer to come first. Six are added, t0 to t5, which makes the first given table t6.
    tables.insert(tables.begin(), {{"Locations.LocationModel", R"([{"Id": "L1"}])"},
                                   {"Locations.MissionModel", R"([{"Id": "m1", "LocationId": "L1"},
                                                                 {"Id": "m2", "LocationId": "L1"}])"},
                                   {"Stations.StationModel", "[]"},
                                   {"Stations.StationGroupModel", "[]"},
                                   {"Items.ItemModel", "[]"},
                                   {"Upgrades.UpgradeModel", "[]"}});
    // Everything is kept in memory: the tables become small JSON files plus a manifest, and are
    // read through the same asset system and provider classes as other labeled assets.
    engine::MemoryFileAccess files;
    std::string manifest = R"({"labels": ["DbConfigs"], "assets": [)";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string name = "t" + std::to_string(i);
        // Each file wraps its rows with the type name of the table, which tells the reader what
        // kind of rows they are.
        files.Add(name + ".json",
                  R"({"$type": ")" + tables[i].first + R"(", "$value": )" + tables[i].second + "}");
        // The comma goes before every entry but the first, which keeps the list valid JSON. The
        // "DbConfigs" label on each entry is the same one the manifest declares.
        manifest += (i ? "," : "") + std::string(R"({"address": ")") + name +
                    R"(", "type": "text", "file": ")" + name + R"(.json", "labels": ["DbConfigs"]})";
    }
    // The manifest text is still open after the loop; the closing brackets are added only here.
    engine::AssetSystem system(files, engine::AssetManifest::Parse(manifest + "]}", "test"));
    app::LabeledAssetProvider provider(system);
    app::JsonCtxBuilder builder(provider);
    // A table that cannot be read has to leave this function as an exception, which the last test
    // relies on.
    return builder.BuildAsync(nullptr).Result();
}

TEST_F(MissionTest, GoalRowsLoadWithTheirTriggersAndJoinTheirMission) {
    // The rows belong to m1, m2 and m1 in turn, so joining them by MissionId has to skip over
    // another mission's row and still keep the table order.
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
    // The goal's own view kind comes from "viewName". The trigger carries a separate one,
    // GiftsServed here, and neither overrides the other.
    EXPECT_EQ(served.QuestView(), QuestViewType::CustomersServed);
    EXPECT_EQ(served.DescriptionTerm(), "Quest/CustomersServed/Description");
    EXPECT_EQ(served.TitleTerm(), "Quest/CustomersServed/Title");
    EXPECT_NE(dynamic_cast<MissionCompleteReward*>(served.Reward().get()), nullptr);
    // The casts check the concrete type that the "t" name in the row selected, for the trigger and
    // for the nested trigger inside it.
    auto* upTo = dynamic_cast<TargetValueQuestTrigger*>(served.Trigger());
    ASSERT_NE(upTo, nullptr);
    EXPECT_EQ(upTo->target, 2.5);
    EXPECT_TRUE(upTo->fromCurrentPlayerValue);
    EXPECT_EQ(upTo->TargetId(), DbEntityId("Gifts"));
    EXPECT_EQ(upTo->QuestViewType(), QuestViewType::GiftsServed);
    EXPECT_NE(dynamic_cast<CategoryServedTrigger*>(upTo->EcsTrigger()), nullptr);
    // The target is printed without padding: 2.5 gives "2.5" and a target of 1 gives "1", not
    // "1.00".
    EXPECT_EQ(served.GetTargetValue(), "2.5");
    EXPECT_FALSE(served.IsOneItemTarget());

    const QuestModel& spoiled = *m1.Quests[1];
    EXPECT_NE(dynamic_cast<MissionFailedReward*>(spoiled.Reward().get()), nullptr);
    EXPECT_TRUE(spoiled.IsOneItemTarget()); // a target of 1
    EXPECT_EQ(spoiled.GetTargetValue(), "1");
    // This row leaves out both optional trigger fields: a missing view kind reads as no value, a
    // missing target id as the empty id.
    EXPECT_EQ(spoiled.Trigger()->QuestViewType(), std::nullopt);
    EXPECT_EQ(spoiled.Trigger()->TargetId(), DbEntityId::Empty);

    const auto& m2 = db->Get<MissionModel>(DbEntityId("m2"));
    ASSERT_EQ(m2.Quests.size(), 1u);
    auto* down = dynamic_cast<TargetValueToZeroQuestTrigger*>(m2.Quests[0]->Trigger());
    ASSERT_NE(down, nullptr);
    // The stored value keeps its fraction. Only the text drops it, by cutting and not by rounding:
    // 90.7 shows as "90", where rounding would give "91".
    EXPECT_EQ(down->initialValue, 90.7);
    EXPECT_NE(dynamic_cast<TimeLimitTrigger*>(down->EcsTrigger()), nullptr);
    EXPECT_EQ(m2.Quests[0]->GetTargetValue(), "90"); // a whole number
    EXPECT_NE(dynamic_cast<MissionEndReward*>(m2.Quests[0]->Reward().get()), nullptr);
}

TEST_F(MissionTest, AGoalKindThatIsNoKindFailsTheLoad) {
    // The load with an empty goal table is the control: it shows that the fixed tables load by
    // themselves, so the failure below comes from the added row.
    EXPECT_NO_THROW(LoadTables({{"Quests.QuestModel", "[]"}}));
    // "Flowers" is not a name of any view kind, while the row's own "viewName" is valid. An
    // unknown name must stop the load and not pass as the "no value" that an omitted field gives.
    EXPECT_ANY_THROW(LoadTables({
        {"Quests.QuestModel", R"([{"MissionId": "m1", "id": "q", "viewName": "CustomersServed",
            "questTrigger": {"t": "Quests.TargetValueQuestTrigger", "v": {"questViewType": "Flowers"}}}])"},
    }));
}

} // namespace
} // namespace mission_test
