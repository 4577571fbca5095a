// A small flower shop read from JSON tables: a counter, two beds (one locked until the third mission),
// a ribbon table that ties bouquets from flowers, a gift table, a compost bin; two upgrades and two missions.
// The builder runs over it with a fixed random seed and a locations service whose mission the test
// chooses.
#pragma once

#include "../../mission/mission_fixture.hpp"
#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/file_access.hpp"
#include "foundation/random/global_random.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/builder/mission_runtime_model_builder.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/station_models.hpp"

#include <map>
#include <string>

namespace builder_test {

using app::DbEntityId;

// Gives fixed answers to everything except the current mission. The mission index stays 0 here, so
// a test that wants a later mission sets CCurrentMissionIndex in the game context instead.
class FakeLocations final : public game::ILocationsService {
public:
    bool LevelLoadCompleted() const override { return true; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _loaded; }
    const game::LocationModel* Location() const override { return nullptr; }
    game::LevelType GetLevelType() const override { return game::LevelType::Campaign; }
    const std::string& LocationId() const override { return _id; }
    std::string GetSceneName() const override { return _id; }
    std::optional<std::string> GetActiveLocationId(game::LevelType) const override { return _id; }
    bool IsUnlocked(const DbEntityId&) override { return true; }
    void SwitchToLocation(const std::string&) override {}
    const game::MissionModel* GetCurrentMission() const override { return Mission; }
    void UpdateAvailableLocations() override {}
    int CurrentMissionIndex() const override { return 0; }
    bool IsOnInfinityMission() const override { return false; }

    // Points to a row owned by the loaded configuration and is null until SetMission runs. Loading
    // the tables again leaves it dangling, so SetMission has to follow each Load.
    const game::MissionModel* Mission = nullptr;

private:
    std::string _id = "Shop";
    runtime::Event<> _loaded;
};

// The map is ordered by type name, so Load numbers the files in that order: t0 holds the boosters
// and t8 the upgrades, whatever the order written below.
inline const std::map<std::string, std::string>& ShopTables() {
    // Several rows are odd on purpose. Mission m1 lists Flowers twice (2, then 9), gives Gifts a
    // count of 0 and order size 2 a count of 0, and its hard order repeats tulip and names ghost,
    // which is no item. Mission m2 has ghost in a tutorial order. The counter has a cooldown of 99
    // that the mission's interval of 3 must replace. Prices are small so that sums stay readable:
    // 10 for a rose, 5 for tying. Changing a number here changes expectations in many tests.
    static const std::map<std::string, std::string> tables = {
        {"Locations.LocationModel", R"([{"Id": "Shop", "Visible": true}])"},
        {"Locations.MissionModel", R"([
            {"Id": "m1", "LocationId": "Shop", "TipAmount": 1.5, "CustomersCapacity": 2, "CustomerArrivalInterval": 3,
             "ItemsCategoryCount": [{"Category": "Flowers", "Count": 2}, {"Category": "Bouquets", "Count": 0.5},
                                    {"Category": "Gifts", "Count": 0}, {"Category": "Flowers", "Count": 9}],
             "OrderSizes": [{"OrderSize": 1, "OrderSizeCount": 3}, {"OrderSize": 2, "OrderSizeCount": 0},
                            {"OrderSize": 3, "OrderSizeCount": 2}],
             "HardCustomerConfigs": [{"HardCustomerIndex": 4, "PercentPatience": 0.5,
                                      "HardCustomersOrders": ["tulip", "ghost", "rose", "tulip"]}],
             "TutorialOrders": [["rose", "rose"], ["box"]]},
            {"Id": "m2", "LocationId": "Shop", "CustomersCapacity": 1,
             "ItemsCategoryCount": [{"Category": "Flowers", "Count": 1}, {"Category": "Bouquets", "Count": 1},
                                    {"Category": "Gifts", "Count": 1}],
             "TutorialOrders": [["rose"], ["ghost"]]}])"},
        {"Stations.StationGroupModel", R"([
            {"Id": "counters", "LocationId": "Shop", "ItemCapacity": 1, "Actions": [
                {"t": "Actions.CounterActionModel", "v": {"_timeout": 30, "_cooldown": 99, "_extraTime": 5, "_destroyItems": true}}]},
            {"Id": "beds", "LocationId": "Shop", "ItemCapacity": 1, "UpgradeViewRef": "beds_up", "Actions": [
                {"t": "Actions.ItemProductionActionModel", "v": {"_timeout": 0, "_productionTime": 4, "_waitForResult": true,
                 "_productionReward": {"t": "Reward.SoftCurrencyReward", "v": {"Amount": 10}}}},
                {"t": "Actions.PlantsWateringActionModel", "v": {"_productionTime": 2}}]},
            {"Id": "ribbons", "LocationId": "Shop", "ItemCapacity": 2, "Actions": [
                {"t": "Actions.TrayActionModel", "v": {}},
                {"t": "Actions.ItemProductionActionModel", "v": {"_timeout": 20, "_productionTime": 6, "_expirationTimer": 9,
                 "_productionReward": {"t": "Reward.SoftCurrencyReward", "v": {"Amount": 5}}}}]},
            {"Id": "gifts", "LocationId": "Shop", "ItemCapacity": 1, "Actions": [
                {"t": "Actions.ItemProductionActionModel", "v": {"_productionTime": 1,
                 "_productionReward": {"t": "Reward.SoftCurrencyReward", "v": {"Amount": 1}}}}]},
            {"Id": "bins", "LocationId": "Shop", "ItemCapacity": 0, "Actions": [
                {"t": "Actions.TrashCanActionModel", "v": {"_destroyItems": true}},
                {"t": "Actions.PlantsScrappingActionModel", "v": {"_productionTime": 2, "_plantsGrowTimer": 8,
                 "_waitForResult": true}}]}])"},
        {"Stations.StationModel", R"([
            {"_id": "counter", "_locationId": "Shop", "_groupId": "counters", "_factoryType": 3},
            {"_id": "rose_bed", "_locationId": "Shop", "_groupId": "beds", "_factoryType": 1, "_outputId": "rose",
             "_expiredItem": "box"},
            {"_id": "tulip_bed", "_locationId": "Shop", "_groupId": "beds", "_factoryType": 1, "_outputId": "tulip",
             "_unlockConditions": [{"t": "Conditions.MissionUnlockCondition", "v": {"_missionNumber": 3}}]},
            {"_id": "ribbon", "_locationId": "Shop", "_groupId": "ribbons", "_factoryType": 2,
             "_inputId": "Flowers", "_outputId": "Bouquets"},
            {"_id": "gift_table", "_locationId": "Shop", "_groupId": "gifts", "_factoryType": 2,
             "_inputId": "Nothing", "_outputId": "Gifts"},
            {"_id": "bin", "_locationId": "Shop", "_groupId": "bins", "_factoryType": 3}])"},
        {"Items.ItemCategoryModel",
         R"([{"_id": "Tools"}, {"_id": "Flowers"}, {"_id": "Bouquets"}, {"_id": "Gifts"}, {"_id": "Nothing"}])"},
        {"Items.ItemModel", R"([
            {"_id": "watering_can", "_locationId": "Shop", "_itemCategoryId": "Tools"},
            {"_id": "rose", "_locationId": "Shop", "_itemCategoryId": "Flowers", "_canOrder": true, "_prefabName": "Rose",
             "_upgradeViewRef": "beds_up", "_upgradeViews": ["rose1", "rose2", "rose3"],
             "_visualUnlockUpgradeRef": "beds_up", "_visualUnlockUpgradeLevel": 2},
            {"_id": "tulip", "_locationId": "Shop", "_itemCategoryId": "Flowers", "_canOrder": true},
            {"_id": "rose_bouquet", "_locationId": "Shop", "_itemCategoryId": "Bouquets", "_canOrder": true,
             "_parentItemId": "rose", "_upgradeViews": ["wrap1", "wrap2"], "_upgradeViewRef": "ribbon_up",
             "_contentItemIds": ["rose"]},
            {"_id": "tulip_bouquet", "_locationId": "Shop", "_itemCategoryId": "Bouquets", "_canOrder": true,
             "_parentItemId": "tulip"},
            {"_id": "g1", "_locationId": "Shop", "_itemCategoryId": "Gifts", "_canOrder": true},
            {"_id": "g2", "_locationId": "Shop", "_itemCategoryId": "Gifts", "_canOrder": true},
            {"_id": "g3", "_locationId": "Shop", "_itemCategoryId": "Gifts", "_canOrder": true},
            {"_id": "g4", "_locationId": "Shop", "_itemCategoryId": "Gifts", "_canOrder": true},
            {"_id": "g5", "_locationId": "Shop", "_itemCategoryId": "Gifts", "_canOrder": true},
            {"_id": "box", "_locationId": "Shop", "_itemCategoryId": "Tools"}])"},
        {"Upgrades.UpgradeModel", R"([
            {"_id": "beds_up", "_locationId": "Shop", "_groupId": "beds", "_levels": [
                {"_level": 1, "_parameters": [{"_action": 1, "_propertyName": 3, "_value": 3}]},
                {"_level": 2, "_isGroupSplit": true, "_parameters": [{"_action": 1, "_propertyName": 3, "_value": 2},
                                                                    {"_action": 1, "_propertyName": 2, "_value": 20}]},
                {"_level": 3, "_isGroupSplit": true, "_parameters": [{"_action": 1, "_propertyName": 1, "_value": 12},
                                                                    {"_action": 1, "_propertyName": 2, "_value": 30},
                                                                    {"_action": 1, "_propertyName": 3, "_value": 1.5}]}]},
            {"_id": "ribbon_up", "_locationId": "Shop", "_groupId": "ribbons", "_levels": [
                {"_level": 1},
                {"_level": 2, "_parameters": [{"_action": 1, "_propertyName": 2, "_value": 8}]}]}])"},
        {"Boosters.BoosterModel", R"([{"_id": "b1"}, {"_id": "b2"}])"},
        {"Quests.QuestModel", R"([{"MissionId": "m1", "id": "q1", "term": "Quest/Served",
            "reward": {"t": "Rewards.MissionEndReward", "v": {}}}])"},
    };
    // The text is shared by all tests and stays constant. Tests that break a row change the loaded
    // objects, so loading this map again brings back the original shop.
    return tables;
}

class BuilderTest : public ::testing::Test {
protected:
    // The order matters. The types are registered first because the rows name their actions,
    // rewards and conditions by type, and the mission is chosen last because it points into the
    // rows that Load creates.
    BuilderTest() {
        auto m = economy_test::RegisterEconomyTestTypes(*registry);
        game::RegisterMissionTypes(m);
        contexts = std::make_unique<game::EcsContexts>();
        Load(ShopTables());
        logic.MaxOrderRandCustomer = 4;
        SetMission("m1");
    }
    ~BuilderTest() override {
        // Upgrade entities hold plain pointers to configuration rows. As a member, contexts would
        // be destroyed after data, so it is released here while the rows still exist. Destroying
        // the shared instance afterwards lets the next test start without this one's entities.
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }

    // Replaces the whole configuration by writing each table as a small JSON file in memory and
    // reading it back through the asset system, so the rows pass through the real loader. Every
    // pointer or reference to an earlier row is invalid afterwards: the mission in locations, the
    // rows behind upgrade entities, results of Row, and models built before that still refer to
    // configuration rows.
    void Load(const std::map<std::string, std::string>& tables) {
        // Released in the reverse order of creation, since the provider refers to the asset system
        // and the context was read through the provider.
        data.Context.reset();
        provider.reset();
        system.reset();
        std::string manifest = R"({"labels": ["DbConfigs"], "assets": [)";
        int i = 0;
        for (const auto& [type, rows] : tables) {
            const std::string name = "t" + std::to_string(i);
            // Each file wraps its rows with the type name, as in {"$type":
            // "Boosters.BoosterModel", "$value": [...]}, which tells the reader what the rows are.
            files.Add(name + ".json", R"({"$type": ")" + type + R"(", "$value": )" + rows + "}");
            // The comma goes before every entry but the first, which keeps the list valid JSON.
            // Table 0 gets address t0 and file t0.json. The label must be the one declared at the
            // top of the manifest, because the tables are found by label and not by name.
            manifest += (i ? "," : "") + std::string(R"({"address": ")") + name +
                        R"(", "type": "text", "file": ")" + name + R"(.json", "labels": ["DbConfigs"]})";
            ++i;
        }
        // The closing brackets are added only here, after the last entry; until then the manifest
        // text is incomplete.
        system = std::make_unique<engine::AssetSystem>(files,
                                                       engine::AssetManifest::Parse(manifest + "]}", "test"));
        provider = std::make_unique<app::LabeledAssetProvider>(*system);
        app::JsonCtxBuilder builder(*provider);
        // The builder is local, but the context it returns is kept in data and serves all later
        // lookups.
        data.Context = builder.BuildAsync(nullptr).Result();
    }

    /// A configuration row, writable so a test can break it.
    template <typename T>
    T& Row(const char* id) {
        // The change is made in the loaded row itself, so each later Build sees it until the
        // tables are loaded again. The reference must not be kept across a Load.
        return const_cast<T&>(data.Get<T>(DbEntityId(id)));
    }
    // Call this again after each Load; the stored pointer refers to the row of the current
    // configuration only.
    void SetMission(const char* id) { locations.Mission = &data.Get<game::MissionModel>(DbEntityId(id)); }

    /// An upgrade entity for the row `id`.
    ecs::Entity& AddUpgrade(const char* id, int level, bool locked = false) {
        ecs::Entity& entity = contexts->Game().CreateEntity();
        // The component stores the address of the row, not a copy, so the entity has to be
        // destroyed before the tables are replaced.
        entity.Set<game::CUpgrade>(&data.Get<game::UpgradeModel>(DbEntityId(id)));
        entity.Set<game::CUpgradeLvl>(level);
        // The flag is set only for a locked upgrade. The returned reference lets a test lock the
        // same entity later and build once more.
        if (locked)
            entity.SetFlag<game::CUpgradeLocked>(true);
        return entity;
    }

    // Makes a new builder for each call but passes the same context and the same random generator.
    // Two calls in one test therefore see changes made to entities in between, and the second
    // continues the random sequence instead of starting it again.
    std::shared_ptr<game::MissionRuntimeModel> Build(std::vector<std::string> boosters = {}) {
        game::MissionRuntimeModelBuilder builder(data, contexts->Game(), locations, logic, &random);
        return builder.Build(std::move(boosters));
    }

    // The order of the members matters. The log comes first so that it also captures what is
    // reported while the tables load, and files, system, provider and data follow in the order in
    // which each needs the one before; destruction runs the other way.
    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<game::EcsContexts> contexts;
    engine::MemoryFileAccess files;
    std::unique_ptr<engine::AssetSystem> system;
    std::unique_ptr<app::LabeledAssetProvider> provider;
    game::GameData data;
    game::LogicConfig logic;
    FakeLocations locations;
    // Each test gets a new fixture and so starts from the same seed, whichever tests ran before
    // it.
    foundation::GlobalRandom random{7};
};

} // namespace builder_test
