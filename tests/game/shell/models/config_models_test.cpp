/*
 * Checks that config tables become linked model rows, and that the rules on those models give the
 * right answers. The fixture registers the types and turns JSON tables into in-memory assets,
 * which the real asset system, provider and context builder then read. The loading tests look rows
 * up by id or as the single row of their type, and follow the links between them. The remaining
 * tests build boosters, unlock conditions and chest amounts directly, without a database.
 */
#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_context.hpp"
#include "app/configdb/db_marks.hpp"
#include "app/configdb/db_types.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/text/localization.hpp"
#include "foundation/random/global_random.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/shell_model_types.hpp"
#include "game/shell/api/station_models.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>
#include <map>

namespace game {
namespace {

using app::DbEntityId;

// A reward with one readable field, registered by the fixture under the name that the tables'
// reward records refer to.
struct TestReward final : IReward {
    double Amount = 0;
};
// Its fixed text makes the price visible in the text of an upgrade level.
struct TestPrice final : IPrice {
    std::string ToString() const override { return "price"; }
};

// Owns the whole chain behind a loaded database. Files, asset system and provider are declared in
// the order they build on each other, so they are destroyed in reverse.
struct ConfigModels : ::testing::Test {
    ConfigModels() {
        auto a = registry->Module("App");
        app::RegisterDbTypes(a);
        auto g = registry->Module("Game");
        RegisterFinanceContracts(g);
        RegisterShellModelTypes(g);
        // The tables write a shorter key, `Reward.SoftCurrencyReward`, for this full name.
        g.Class<TestReward>("Game.Finance.Reward.SoftCurrencyReward")
            .Implements<IReward>()
            .Field("Amount", &TestReward::Amount)
            .With<app::DataMember>();
        g.Class<TestPrice>("Game.Finance.Price.SoftCurrencyPrice").Implements<IPrice>();
    }

    // Takes pairs of type name and JSON rows. The pair at index 0 becomes the file `t0.json` with
    // the address `t0`, and each manifest entry carries the `DbConfigs` label. Both strings are
    // pasted in unescaped, so the rows must be valid JSON and the name must need no escaping.
    std::shared_ptr<app::IDbContext> Load(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string manifest = R"({"labels": ["DbConfigs"], "assets": [)";
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const std::string body =
                R"({"$type": ")" + tables[i].first + R"(", "$value": )" + tables[i].second + "}";
            files.Add("t" + std::to_string(i) + ".json", body);
            // The comma goes before each entry except the first, which keeps the list valid JSON
            // for any number of tables.
            manifest += (i ? "," : "") + std::string(R"({"address": "t)") + std::to_string(i) +
                        R"(", "type": "text", "file": "t)" + std::to_string(i) +
                        R"(.json", "labels": ["DbConfigs"]})";
        }
        // The list and the outer object stay open during the loop and are closed here, so an empty
        // table list parses too.
        system = std::make_unique<engine::AssetSystem>(files,
                                                       engine::AssetManifest::Parse(manifest + "]}", "test"));
        provider = std::make_unique<app::LabeledAssetProvider>(*system);
        app::JsonCtxBuilder builder(*provider);
        return builder.BuildAsync(nullptr).Result();
    }

    runtime::ScopedTypeRegistry registry;
    engine::MemoryFileAccess files;
    std::unique_ptr<engine::AssetSystem> system;
    std::unique_ptr<app::LabeledAssetProvider> provider;
};

// Small tables with edge cases placed on purpose: a key no model knows, a row with nothing but its
// id, missions of two locations mixed, an action of unknown type, a category without items and a
// table without rows. The checks below count on these exact rows and their order, so changing one
// means going through the test that loads them.
const std::vector<std::pair<std::string, std::string>> kField = {
    {"Locations.LocationModel", R"([
        {"Id": "Location01", "NameTerm": "Loc/1", "Visible": true, "PassiveIncomePeriodSec": 60,
         "PassiveIncome": {"t": "Reward.SoftCurrencyReward", "v": {"Amount": 25}}, "Unknown": 3},
        {"Id": "Location02"}])"},
    {"Locations.MissionModel", R"([
        {"Id": "m1", "LocationId": "Location01", "TipAmount": 1.5, "OrderSizes": [{"OrderSize": 2, "OrderSizeCount": 4}],
         "ItemsCategoryCount": [{"Category": "Roses", "Count": 2.5}], "TutorialOrders": [["rose", "tulip"], []],
         "HardCustomerConfigs": [{"HardCustomerIndex": 3, "PercentPatience": 0.5, "HardCustomersOrders": ["rose"]}]},
        {"Id": "m2", "LocationId": "Location02"},
        {"Id": "m3", "LocationId": "Location01", "IsDifficult": true}])"},
    {"Stations.StationGroupModel", R"([
        {"Id": "pots", "LocationId": "Location01", "ItemCapacity": 2, "_upgradeViews": ["pot1", "pot2"],
         "Actions": [{"t": "Actions.TrayActionModel", "v": {}},
                     {"t": "Actions.ItemProductionActionModel", "v": {"_timeout": 0, "_productionTime": 4}},
                     {"t": "Actions.CounterActionModel", "v": {"_timeout": 30, "_extraTime": 5}},
                     {"t": "Actions.Gone", "v": {}}]}])"},
    {"Stations.StationModel", R"([
        {"_id": "pot_a", "_locationId": "Location01", "_groupId": "pots", "_factoryType": 2,
         "_unlockConditions": [{"t": "Conditions.MissionUnlockCondition", "v": {"_missionNumber": 3}}],
         "_extraVisuals": [{"_key": "Blooming", "_upgradeId": "u1", "_views": ["b1"]}]}])"},
    {"Items.ItemCategoryModel", R"([{"_id": "Roses"}, {"_id": "Empty"}])"},
    {"Items.ItemModel", R"([
        {"_id": "rose", "_locationId": "Location01", "_itemCategoryId": "Roses", "_canOrder": true, "_prefabName": "Rose"},
        {"_id": "rose_red", "_locationId": "Location01", "_itemCategoryId": "Roses", "_parentItemId": "rose"}])"},
    {"Upgrades.UpgradeModel", R"([
        {"_id": "u1", "_locationId": "Location01", "_groupId": "pots", "_unlockConditions": [
            {"t": "Conditions.UpgradeUnlockCondition", "v": {"_upgradeId": "u0"}}],
         "_levels": [{"_level": 1, "_prices": [{"t": "Price.SoftCurrencyPrice", "v": {}}],
                      "_parameters": [{"_action": 1, "_propertyName": 3, "_value": 2.5}]},
                     {"_level": 2, "_isGroupSplit": true}]}])"},
    {"Quests.QuestModel", "[]"},
};

TEST_F(ConfigModels, ReadsTheFieldTablesAndLinksTheRows) {
    auto db = Load(kField);
    const auto& location = db->Get<LocationModel>(DbEntityId("Location01"));
    EXPECT_EQ(location.ToString(), "[Location01 Loc/1]");
    EXPECT_TRUE(location.Visible);
    // The row names no level type, so this is the default.
    EXPECT_EQ(location.GetLevelType(), LevelType::Campaign);
    auto* income = dynamic_cast<TestReward*>(location.PassiveIncome.get());
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->Amount, 25);
    // m2 belongs to the other location and stands between m1 and m3; linking has to skip it
    // without disturbing the order.
    ASSERT_EQ(location.Missions.size(), 2u); // interleaved rows keep table order
    EXPECT_EQ(location.Missions[0]->Id().ToString(), "m1");
    EXPECT_EQ(location.Missions[1]->Id().ToString(), "m3");
    const auto& other = db->Get<LocationModel>(DbEntityId("Location02"));
    // A row holding just an id still loads: the reward stays null and the lists stay empty, so
    // users of a location must expect both.
    EXPECT_EQ(other.PassiveIncome, nullptr);
    EXPECT_TRUE(other.Stations.empty());

    const MissionModel& m1 = *location.Missions[0];
    EXPECT_EQ(m1.TipAmount, 1.5);
    ASSERT_EQ(m1.OrderSizes.size(), 1u);
    EXPECT_EQ(m1.OrderSizes[0].OrderSizeCount, 4);
    // `at` throws on an empty list, so a row that failed to load fails the test instead of reading
    // past the end.
    EXPECT_EQ(m1.ItemsCategoryCount.at(0).Category, DbEntityId("Roses"));
    EXPECT_EQ(m1.ItemsCategoryCount.at(0).Count, 2.5f);
    // The second inner list is empty and still counts; dropping it would shift the orders that
    // follow.
    ASSERT_EQ(m1.TutorialOrders.size(), 2u);
    EXPECT_EQ(m1.TutorialOrders[0], (std::vector<DbEntityId>{DbEntityId("rose"), DbEntityId("tulip")}));
    EXPECT_EQ(m1.HardCustomerConfigs.at(0).HardCustomersOrders.at(0), DbEntityId("rose"));

    ASSERT_EQ(location.Groups.size(), 1u);
    const StationGroupModel& pots = *location.Groups[0];
    // Four, although one type is unknown: that entry keeps its place as a null pointer, so code
    // walking the actions has to check for null.
    ASSERT_EQ(pots.Actions.size(), 4u);
    EXPECT_NE(dynamic_cast<TrayActionModel*>(pots.Actions[0].get()), nullptr);
    EXPECT_EQ(pots.Actions[3], nullptr);    // an unknown action key reads as nothing
    EXPECT_EQ(pots.StationTimeout(), 30.f); // the first timed action above 0
    // Levels count from 1 and are held within the list. With two views, level 0 gives the first,
    // level 2 the second, and level 9 the second again.
    EXPECT_EQ(pots.GetLevelView(0), "pot1");
    EXPECT_EQ(pots.GetLevelView(2), "pot2");
    EXPECT_EQ(pots.GetLevelView(9), "pot2");
    ASSERT_EQ(pots.Upgrades.size(), 1u);

    const StationModel& pot = *location.Stations.at(0);
    // The group id is resolved to the very object that the location lists, not to an equal copy.
    EXPECT_EQ(pot.Group, &pots);
    // The table stores enums as numbers; 2 reads as `Category`.
    EXPECT_EQ(pot._factoryType, FactoryType::Category);
    EXPECT_EQ(pot._extraVisuals.at(0).GetLevelView(1), "b1");
    auto* condition = dynamic_cast<MissionUnlockCondition*>(pot._unlockConditions.at(0).get());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->_missionNumber, 3);

    const auto& roses = db->Get<ItemCategoryModel>(DbEntityId("Roses"));
    // Items join a category through their own category id. The parent id of the second one remains
    // a plain id and doesn't affect the grouping.
    ASSERT_EQ(roses.Items.size(), 2u);
    EXPECT_EQ(roses.Items[1]->_parentItemId, DbEntityId("rose"));
    EXPECT_TRUE(db->Get<ItemCategoryModel>(DbEntityId("Empty")).Items.empty());
    EXPECT_EQ(roses.Items[0]->_prefabName, "Rose");
    EXPECT_EQ(roses.Items[0]->ToString(), "rose Location01");

    const UpgradeModel& upgrade = *location.Upgrades.at(0);
    EXPECT_EQ(upgrade.MaxLevel(), 2);
    // Out-of-range levels go to the nearest one present: 0 gives level 1, and 7 gives level 2.
    EXPECT_EQ(upgrade.GetLevel(0)._level, 1);
    EXPECT_EQ(upgrade.GetLevel(1)._level, 1);
    EXPECT_EQ(upgrade.GetLevel(7)._level, 2);
    // One level with the flag is enough; here it is the second.
    EXPECT_TRUE(upgrade.IsGroupSplitPresent());
    EXPECT_FALSE(upgrade.IsViewSplitPresent());
    EXPECT_EQ(upgrade.Order, 0);
    // The text is the level, its prices, a slash and its parameters, with enum names for the
    // numbers 1 and 3 and two decimals for the value.
    EXPECT_EQ(upgrade.GetLevel(1).ToString(), "1: price/ItemProduction.ProductionTime -> 2.50");
    // Without prices and parameters, just the level and the separators remain.
    EXPECT_EQ(upgrade.GetLevel(2).ToString(), "2: /");
}

// Levels are normally moved to the nearest one present, but an empty list has no nearest one. Each
// of these calls must throw whatever the level asked for, 0 included.
TEST_F(ConfigModels, EmptyLevelListsThrowInsteadOfReadingPastThem) {
    UpgradeModel upgrade;
    EXPECT_THROW(upgrade.GetLevel(1), runtime::ArgumentOutOfRangeException);
    StationGroupModel group;
    EXPECT_THROW(group.GetLevelView(1), runtime::ArgumentOutOfRangeException);
    ItemModel item;
    EXPECT_THROW(item.GetLevelView(0), runtime::ArgumentOutOfRangeException);
}

TEST_F(ConfigModels, SingleRowsOfTuning) {
    // None of the first two rows has an id: tables of one row are fetched by type alone. The
    // booster does have one and is looked up by it.
    auto db = Load({{"Models.LogicConfig", R"([{"CustomerWaitingSteps": 4, "MissionContinueAddTimeSec": 15.5,
        "DailyBonusMissionNumber": 3, "RecommendedUpgrades": [{"UpgradeId": "u1", "UpgradeLevel": 2}],
        "MissionsNotSpendingLives": [], "LocationIdBoosterDisabled": "Location01", "MaxOrderRandCustomer": 3}])"},
                    {"Characters.PlayerModel", R"([{"Soft": 100, "Hard": 5, "LivesMax": 5,
        "LivesRestoreTimeSec": 1800, "LivesMaxRestoreTimeSec": 9000, "ActionsQueueSize": 4}])"},
                    {"Boosters.BoosterModel", R"([{"_id": "AutoWatering", "_usage": 1, "_effect": 4,
        "_effectTimeout": 20, "_purchaseAmount": 3, "_price": {"t": "Price.SoftCurrencyPrice", "v": {}}}])"}});
    const auto& logic = db->Unique<LogicConfig>();
    // A row without an id gets the shared `Single` id.
    EXPECT_EQ(logic.Id(), DbEntityId::Single);
    EXPECT_EQ(logic.CustomerWaitingSteps, 4);
    // 15.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(logic.MissionContinueAddTimeSec, 15.5f);
    EXPECT_EQ(logic.DailyBonusMissionNumber, 3);
    ASSERT_EQ(logic.RecommendedUpgrades.size(), 1u);
    EXPECT_EQ(logic.RecommendedUpgrades[0].UpgradeId, DbEntityId("u1"));
    EXPECT_EQ(logic.RecommendedUpgrades[0].UpgradeLevel, 2);
    EXPECT_TRUE(logic.MissionsNotSpendingLives.empty());
    EXPECT_EQ(logic.LocationIdBoosterDisabled, DbEntityId("Location01"));
    EXPECT_EQ(logic.DeliverySpeedUpGrowthRate, 0.f); // missing keys keep 0

    const auto& player = db->Unique<PlayerModel>();
    EXPECT_EQ(player.Soft, 100.f);
    EXPECT_EQ(player.LivesRestoreTimeSec, 1800.f);
    EXPECT_EQ(player.ActionsQueueSize, 4);
    // Belongs to the class and not to the row, so the table has no key for it.
    EXPECT_EQ(PlayerModel::MovementSpeed, 900.f);

    const auto& booster = db->Get<BoosterModel>(DbEntityId("AutoWatering"));
    EXPECT_EQ(booster._effect, BoosterEffect::AutoWatering);
    EXPECT_EQ(booster._usage, BoosterUsage::BeforeMission);
    EXPECT_EQ(booster._purchaseAmount, 3);
    EXPECT_NE(dynamic_cast<TestPrice*>(booster._price.get()), nullptr);
    EXPECT_EQ(booster.ToString(), "AutoWatering");
}

// Both boosters ask to be permanent and differ just in the amount text and the last number. With 5
// there the flag is dropped, with 0 it holds. An amount that isn't a number becomes 0 and logs an
// error instead of throwing.
TEST(BoosterModel, ImportKeepsPermanentOnlyWithoutATimeout) {
    runtime::LogCapture log;
    BoosterModel timed("Speed", "i", "I", BoosterUsage::Mission, BoosterEffect::MovementSpeedUp, true, "n",
                       "d", "abc", 1.5, 5);
    EXPECT_FALSE(timed._permanent);
    EXPECT_EQ(timed._purchaseAmount, 0);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "BoosterModel onLevelPurchaseAmount parse error abc"));
    BoosterModel permanent("Speed", "i", "I", BoosterUsage::Mission, BoosterEffect::MovementSpeedUp, true,
                           "n", "d", "2.5", 1.5, 0);
    EXPECT_TRUE(permanent._permanent);
    EXPECT_EQ(permanent._purchaseAmount, 2.5);
    EXPECT_EQ(permanent.ToString(), "Speed (permanent)");
    // One record in total: the second booster, whose amount "2.5" parses, logged nothing.
    EXPECT_EQ(log.Records().size(), 1u);
}

// An unlock state backed by a map, so a test can set an upgrade's state between two checks of the
// same condition.
struct Upgrades final : UnlockState {
    std::map<std::string, Upgrade> upgrades;
    // An unknown id gives no value, which the condition must treat differently from an upgrade
    // that is there without a level.
    std::optional<Upgrade> FindUpgrade(const DbEntityId& id) const override {
        auto it = upgrades.find(id.ToString());
        return it == upgrades.end() ? std::nullopt : std::optional<Upgrade>(it->second);
    }
};

// Mission numbers count from 1 and the current index from 0, so a mission condition holds once
// index + 1 reaches its number: at index 0 number 1 is open and 2 is closed, and at index 1 number
// 2 opens. An upgrade condition needs a level of at least 1 and the state's first flag unset.
TEST(UnlockConditions, MissionAndUpgradeRules) {
    Upgrades state;
    state.currentMissionIndex = 0;
    EXPECT_TRUE(MissionUnlockCondition(1).IsUnlocked(state));
    EXPECT_TRUE(MissionUnlockCondition(0).IsUnlocked(state));
    EXPECT_FALSE(MissionUnlockCondition(2).IsUnlocked(state));
    state.currentMissionIndex = 1;
    EXPECT_TRUE(MissionUnlockCondition(2).IsUnlocked(state));

    UpgradeUnlockCondition needsU1("u1");
    EXPECT_FALSE(needsU1.IsUnlocked(state)); // no such upgrade
    state.upgrades["u1"] = {false, std::nullopt};
    EXPECT_FALSE(needsU1.IsUnlocked(state)); // no level counts as 0
    // Level 2 would be enough, but the flag alone keeps the condition locked.
    state.upgrades["u1"] = {true, 2};
    EXPECT_FALSE(needsU1.IsUnlocked(state));
    state.upgrades["u1"] = {false, 1};
    EXPECT_TRUE(needsU1.IsUnlocked(state));

    std::vector<std::shared_ptr<IUnlockCondition>> conditions;
    // No conditions means unlocked.
    EXPECT_TRUE(AllUnlocked(conditions, state));
    conditions = {std::make_shared<UpgradeUnlockCondition>("u1"),
                  std::make_shared<MissionUnlockCondition>(5)};
    // The upgrade condition holds at this point, but mission 5 is far from index 1: one unmet
    // condition locks the whole list.
    EXPECT_FALSE(AllUnlocked(conditions, state));

    engine::Localization texts;
    texts.AddLanguage("en", R"({"Window/BriefingBeforeMission/Title": "Mission {0}",
                                "Window/UpgradeStore/UnlockText": "Unlocks at mission {0}"})");
    MissionUnlockCondition third(3);
    EXPECT_EQ(third.ToStringShort(texts), "Mission 3");
    EXPECT_EQ(third.ToStringDetailed(texts), "Unlocks at mission 3");
    EXPECT_EQ(third.ToString(), "Mission Number >= 3");
    // Set up before the upgrade texts are asked for, because those calls log the errors checked
    // below.
    runtime::LogCapture log;
    // This condition has no localized text: it returns a plain description and logs an error, so
    // the caller still gets something to show.
    EXPECT_EQ(needsU1.ToStringShort(texts), "Upgrade unlocked u1");
    EXPECT_EQ(needsU1.ToStringDetailed(texts), "Upgrade unlocked u1");
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "UpgradeUnlockCondition lacks short requirement description!"));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "lacks detailed requirement description!"));
}

TEST(ChestConditional, AmountLiesBetweenTheBounds) {
    // A fixed seed makes a failing run repeatable.
    foundation::GlobalRandom random(7);
    // Equal bounds leave one possible amount, so the result can be compared exactly.
    SoftChestConditional single(40, 40);
    EXPECT_TRUE(single.IsSingleVariant());
    EXPECT_EQ(single.GetAmount(random), 40);
    HardChestConditional range(10, 20);
    EXPECT_FALSE(range.IsSingleVariant());
    // Repeated draws check that the amounts stay inside, both bounds being allowed; they don't
    // show that the bounds are ever reached.
    for (int i = 0; i < 50; ++i) {
        const double amount = range.GetAmount(random);
        EXPECT_GE(amount, 10);
        EXPECT_LE(amount, 20);
    }
}

} // namespace
} // namespace game
