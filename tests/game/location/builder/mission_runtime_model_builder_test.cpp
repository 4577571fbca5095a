/*
 * Builds mission models from the shop tables and compares them with values worked out from the
 * JSON rows. A test first adds upgrades, edits rows or picks a mission, then calls Build, because
 * a finished model does not follow later changes. The model is read by table position: 0 stations,
 * 1 items, 2 groups, 3 quests, 4 mission settings, 5 random orders, 6 tutorial orders, 7 hard
 * orders. Reordering those tables breaks the helpers below as well as the tests. The failure test
 * runs one broken configuration after another and checks the text of each exception.
 */
#include "builder_fixture.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/shell/api/quasi_random.hpp"

#include <functional>

namespace builder_test {
namespace {

using namespace game;

// The rows of one table of a built model.
template <typename T>
std::vector<const T*> Rows(const MissionRuntimeModel& model, std::size_t table) {
    // The DbTable is a temporary view. The returned pointers refer to rows held by the model, so
    // they are good for as long as the model lives, and T has to match the row type at that
    // position.
    return app::DbTable<T>(*model.Collections().at(table)).Items();
}

std::vector<std::string> Ids(const std::vector<const ItemRuntimeModel*>& items) {
    std::vector<std::string> ids;
    for (const auto* item : items)
        ids.push_back(item->Id().ToString());
    return ids;
}

const StationRuntimeModel& StationOf(const MissionRuntimeModel& model, const char* id) {
    // The reference outlives the temporary table because the row belongs to the model; keep the
    // model alive while using it.
    return app::DbTable<StationRuntimeModel>(*model.Collections().at(0)).Find(DbEntityId(id));
}
const ItemRuntimeModel& ItemOf(const MissionRuntimeModel& model, const char* id) {
    return app::DbTable<ItemRuntimeModel>(*model.Collections().at(1)).Find(DbEntityId(id));
}
const ItemProductionActionRuntimeModel& ProductionAt(const StationRuntimeModel& station, std::size_t index) {
    // The cast is to a reference, so a preset of another kind throws std::bad_cast and fails the
    // test instead of giving null.
    return dynamic_cast<const ItemProductionActionRuntimeModel&>(*station.OrderPresets().at(index));
}
double PriceOf(const ItemRuntimeModel& item) {
    const auto* price = dynamic_cast<const MissionSoftCurrencyReward*>(item.SellingPrice().get());
    // -1 stands for no price or a price of another reward type, so a failed comparison shows it
    // plainly.
    return price ? price->Amount() : -1;
}
double AmountOf(const std::shared_ptr<IReward>& reward) {
    // The reward is dereferenced, so it must not be null.
    return dynamic_cast<const SoftCurrencyReward&>(*reward).Amount;
}

TEST_F(BuilderTest, BuildsTheUnlockedStationsTheirItemsAndTheMissionAtTheFirstLevel) {
    // An upgrade entity at level 0 still applies its first level, while ribbon_up at level 1 has
    // no parameters and changes nothing.
    AddUpgrade("beds_up", 0);
    AddUpgrade("ribbon_up", 1);
    // The booster b2 is asked for twice to show that repeats and their order are kept.
    auto model = Build({"b2", "b1", "b2"});

    std::vector<std::string> stations;
    for (const auto* station : Rows<StationRuntimeModel>(*model, 0))
        stations.push_back(station->Id().ToString() + "/" + station->GroupId().ToString());
    // Stations keep the order of their table. The tulip bed is left out because it opens with the
    // third mission and no mission index has been set.
    EXPECT_EQ(stations, (std::vector<std::string>{"counter/counters", "rose_bed/beds", "ribbon/ribbons",
                                                  "gift_table/gifts", "bin/bins"}));

    // The counter takes the mission's arrival interval and tip; its group the interval as second timer.
    const auto& counter = StationOf(*model, "counter");
    const auto& customer = dynamic_cast<const CustomerActionRuntimeModel&>(*counter.OrderPresets().at(0));
    EXPECT_EQ(customer.Priority(), 1);
    // The action row says 99; the mission's arrival interval of 3 wins.
    EXPECT_FLOAT_EQ(customer.Cooldown(), 3);
    EXPECT_FLOAT_EQ(customer.Timeout(), 30);
    EXPECT_DOUBLE_EQ(customer.TipAmount(), 1.5);
    EXPECT_EQ(counter.Timeout(), 30.f);

    // Level 0 applies the first level: production time 3 instead of 4.
    const auto& bed = StationOf(*model, "rose_bed");
    ASSERT_EQ(bed.OrderPresets().size(), 2u);
    const auto& grow = ProductionAt(bed, 0);
    EXPECT_EQ(grow.Priority(), 1);
    EXPECT_FLOAT_EQ(grow.ProductionTime(), 3);
    EXPECT_TRUE(grow.IsEmpty());
    EXPECT_TRUE(grow.IsEngaging());
    // The expired item is named by the station row, not by the action in the group.
    EXPECT_EQ(grow.ExpiredProdResult()->Id().ToString(), "box");
    EXPECT_FALSE(grow.ExpirationTimer().has_value());
    const auto& water = dynamic_cast<const WateringPlantsActionRuntimeModel&>(*bed.OrderPresets().at(1));
    EXPECT_EQ(water.Priority(), 2);
    // No station makes the watering can, yet the action needs it, so the builder finds it and adds
    // it to the item table.
    EXPECT_EQ(water.WateringCan()->Id().ToString(), "watering_can");
    // The bed's action has a timeout of 0, which becomes no timeout at all, unlike the 20 of the
    // ribbon table.
    EXPECT_FALSE(bed.Timeout().has_value());

    // One preset per bouquet, each from its parent flower, sharing this build's copy of the reward.
    const auto& ribbon = StationOf(*model, "ribbon");
    ASSERT_EQ(ribbon.OrderPresets().size(), 3u);
    EXPECT_NE(dynamic_cast<const TrayActionRuntimeModel*>(ribbon.OrderPresets()[0].get()), nullptr);
    const auto& roseTie = ProductionAt(ribbon, 1);
    const auto& tulipTie = ProductionAt(ribbon, 2);
    // Priorities count presets, not action rows. The tray takes 1, and the single production row
    // expands into two presets that take 2 and 3.
    EXPECT_EQ(roseTie.Priority(), 2);
    EXPECT_EQ(tulipTie.Priority(), 3);
    EXPECT_EQ(Ids(roseTie.Input()), std::vector<std::string>{"rose"});
    EXPECT_EQ(Ids(tulipTie.Input()), std::vector<std::string>{"tulip"});
    EXPECT_EQ(roseTie.ExpirationTimer(), 9.f);
    // These compare pointers, not amounts. The station and both presets must share one reward
    // object, and it must differ from the configuration's, or an upgrade would change the
    // configuration for later builds.
    EXPECT_EQ(ribbon.ProductPrice(), roseTie.ResultReward());
    EXPECT_EQ(tulipTie.ResultReward(), roseTie.ResultReward());
    const auto* ribbonAction = dynamic_cast<const ItemProductionActionModel*>(
        data.Get<StationGroupModel>(DbEntityId("ribbons")).Actions[1].get());
    EXPECT_NE(ribbon.ProductPrice(), ribbonAction->_productionReward);
    EXPECT_EQ(ribbon.Timeout(), 20.f);

    // Gifts come from an empty category: presets without input.
    const auto& gifts = StationOf(*model, "gift_table");
    // The category has five gifts and none needs an input, so the one action row gives five
    // presets.
    ASSERT_EQ(gifts.OrderPresets().size(), 5u);
    EXPECT_TRUE(ProductionAt(gifts, 4).Input().empty());

    const auto& bin = StationOf(*model, "bin");
    ASSERT_EQ(bin.OrderPresets().size(), 2u);
    EXPECT_TRUE(bin.OrderPresets()[0]->DestroyItems());
    const auto& scrap = dynamic_cast<const ScrapPlantsActionRuntimeModel&>(*bin.OrderPresets()[1]);
    EXPECT_EQ(scrap.Priority(), 2);
    EXPECT_FLOAT_EQ(scrap.ScrapPlantsTimer(), 2);
    EXPECT_FLOAT_EQ(scrap.GrowPlantsTimer(), 8);
    EXPECT_TRUE(scrap.IsEngaging());
    // Neither of the bin's actions has a reward, so the station has no price.
    EXPECT_EQ(bin.ProductPrice(), nullptr);

    std::vector<std::string> groups;
    for (const auto* group : Rows<GroupRuntimeModel>(*model, 2))
        groups.push_back(group->Id().ToString());
    EXPECT_EQ(groups, (std::vector<std::string>{"counters", "beds", "ribbons", "gifts", "bins"}));
    EXPECT_EQ(Rows<GroupRuntimeModel>(*model, 2)[0]->SecondaryTimer(), 3.f);
    EXPECT_FALSE(Rows<GroupRuntimeModel>(*model, 2)[1]->SecondaryTimer().has_value());

    // The tulip bed is locked: tulips and their bouquets are not in the table; unmade items that no
    // customer orders are.
    std::vector<std::string> items;
    for (const auto* item : Rows<ItemRuntimeModel>(*model, 1))
        items.push_back(item->Id().ToString());
    // Made items come first, in table order. The watering can and the box follow because the bed
    // needs them, one for watering and one as its expired item.
    EXPECT_EQ(items, (std::vector<std::string>{"rose", "rose_bouquet", "g1", "g2", "g3", "g4", "g5",
                                               "watering_can", "box"}));
    const auto& rose = ItemOf(*model, "rose");
    EXPECT_EQ(PriceOf(rose), 10);
    // The weight is the mission's count for Flowers. The first entry, 2, counts and the later 9
    // does not.
    EXPECT_DOUBLE_EQ(rose.OrderWeight(), 2);
    EXPECT_EQ(rose.ViewAssetName(), "Rose");
    EXPECT_EQ(rose.View(), "rose1");
    // The look unlocks at level 2 of beds_up, and the upgrade is at 0 here. The bouquet below
    // names no such upgrade and is unlocked from the start.
    EXPECT_FALSE(rose.VisualsUnlocked());
    const auto& bouquet = ItemOf(*model, "rose_bouquet");
    // A bouquet costs its flower plus the tying: 10 + 5 = 15.
    EXPECT_EQ(PriceOf(bouquet), 15);
    EXPECT_EQ(bouquet.ProductionHierarchy(), std::vector<DbEntityId>{DbEntityId("rose")});
    EXPECT_EQ(bouquet.View(), "wrap1");
    EXPECT_TRUE(bouquet.VisualsUnlocked());
    EXPECT_EQ(ItemOf(*model, "box").SellingPrice(), nullptr);
    EXPECT_EQ(ItemOf(*model, "box").View(), "");

    const auto& settings = *Rows<MissionConfigModel>(*model, 4).at(0);
    EXPECT_EQ(settings.CustomersCapacity, 2);
    ASSERT_EQ(settings.UseBoosters.size(), 3u);
    EXPECT_EQ(settings.UseBoosters[0]->Id().ToString(), "b2");
    EXPECT_EQ(settings.UseBoosters[1]->Id().ToString(), "b1");
    // Repeated ids give the same booster row, not a second object.
    EXPECT_EQ(settings.UseBoosters[2], settings.UseBoosters[0]);

    const auto quests = Rows<IQuest>(*model, 3);
    ASSERT_EQ(quests.size(), 1u);
    // The model refers to the configuration's own quest row, so it must not be used after the
    // tables are loaded again.
    EXPECT_EQ(quests[0], &data.Get<QuestModel>(DbEntityId("q1")));
}

TEST_F(BuilderTest, SpreadsOrdersOverTheConfiguredCategoriesAndSizes) {
    auto model = Build();
    const auto& random = *Rows<MissionItemsRandomModel>(*model, 5).at(0);

    std::vector<std::string> categories;
    for (const auto& [category, items] : random.ItemsByCategory)
        categories.push_back(category.ToString() + ":" + std::to_string(items.size()));
    // Only items that can be made count: the tulip and its bouquet are missing because their bed
    // is locked.
    EXPECT_EQ(categories, (std::vector<std::string>{"Flowers:1", "Bouquets:1", "Gifts:5"}));
    // Five items: the ends and the inner pairs swapped, then the first with the middle.
    EXPECT_EQ(Ids(*random.ItemsByCategory.Find(DbEntityId("Gifts"))),
              (std::vector<std::string>{"g3", "g2", "g5", "g4", "g1"}));
    EXPECT_EQ(random.ItemPerCategoryRandom.Find(DbEntityId("Gifts"))->get()->BaseValue(), 5);

    // A category weighted 0 is drawn only inside orders, never as a category.
    EXPECT_EQ(random.CategoriesList,
              (std::vector<DbEntityId>{DbEntityId("Flowers"), DbEntityId("Bouquets")}));
    // A count of 2 gives Flowers a fixed share of 2 and a random weight of 1, while the 0.5 of
    // Bouquets is used as the weight itself. The second Flowers entry of 9 leaves no trace.
    EXPECT_EQ(*random.CategoryFixedCount.Find(DbEntityId("Flowers")), 2.f);
    EXPECT_EQ(*random.CategoryRandomWeights.Find(DbEntityId("Flowers")), 1.f);
    EXPECT_EQ(*random.CategoryRandomWeights.Find(DbEntityId("Bouquets")), 0.5f);
    EXPECT_FALSE(random.CategoryFixedCount.Contains(DbEntityId("Gifts")));

    // Size 2 has a count of 0 and is dropped, so the pairs are size 1 three times and size 3
    // twice.
    EXPECT_EQ(random.CustomerOrderFixedSize, (std::vector<std::pair<int, int>>{{1, 3}, {3, 2}}));
    const auto& sizes = dynamic_cast<const QuasiRandomHalton&>(*random.OrderSizeQuasiRandom);
    // The base equals the total of the counts, 3 + 2 = 5.
    EXPECT_EQ(sizes.BaseValue(), 5);
    EXPECT_LT(sizes.CurrentIndex(), 2);

    // Hard and tutorial orders name location items, made or not; a missing one is reported.
    const auto& hard = Rows<MissionHardOrdersRuntimeModel>(*model, 7).at(0)->Orders;
    ASSERT_EQ(hard.size(), 1u);
    EXPECT_EQ(hard[0].HardCustomerIndex, 4);
    EXPECT_FLOAT_EQ(hard[0].PercentPatience, 0.5f);
    // The row asks for tulip, ghost, rose, tulip. The result has each item once and in the order
    // of the item table, not of the request, and the unknown ghost is left out.
    EXPECT_EQ(Ids(hard[0].Items), (std::vector<std::string>{"rose", "tulip"}));
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "ghost is in hard order list, but is missed on scene"));
    const auto& tutorial = Rows<MissionTutorialOrdersModel>(*model, 6).at(0)->Orders;
    ASSERT_EQ(tutorial.size(), 2u);
    // Unlike hard orders, tutorial orders keep repeats, and the box may appear although customers
    // cannot order it.
    EXPECT_EQ(Ids(tutorial[0]), (std::vector<std::string>{"rose", "rose"}));
    EXPECT_EQ(Ids(tutorial[1]), std::vector<std::string>{"box"});
}

TEST_F(BuilderTest, DropsAllTutorialOrdersWhenOneNamesNoItem) {
    SetMission("m2");
    auto model = Build();
    // The first order, a single rose, is valid, but it goes too: one bad name leaves the table
    // with no row at all.
    EXPECT_TRUE(model->Collections().at(6)->IsEmpty());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "Error: tutorial item ghost is not unlocked, but is set for mission m2"));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "tutorial items generation aborted"));
    // Without hard orders the table still has its one row, with an empty list, so readers can take
    // row 0 either way.
    EXPECT_TRUE(Rows<MissionHardOrdersRuntimeModel>(*model, 7).at(0)->Orders.empty());
}

TEST_F(BuilderTest, TheHighestLevelsPatchAPerBuildCopyAndSplitTheBeds) {
    // The reference is kept so that the same upgrade can be locked before the second build.
    ecs::Entity& beds = AddUpgrade("beds_up", 3);
    AddUpgrade("ribbon_up", 2);
    // The index counts from 0, so 2 is the third mission.
    contexts->Game().Set<CCurrentMissionIndex>(2); // the tulip bed opens
    auto model = Build();

    const auto& rose = StationOf(*model, "rose_bed");
    const auto& tulip = StationOf(*model, "tulip_bed");
    // A split level gives each bed its own group, named from the group id and the station id,
    // while BaseId keeps the shared "beds".
    EXPECT_EQ(rose.GroupId().ToString(), "beds_rose_bed");
    EXPECT_EQ(rose.BaseId(), DbEntityId("beds"));
    EXPECT_EQ(tulip.GroupId().ToString(), "beds_tulip_bed");
    // The timeout upgrade reaches the stations, not the groups made before it.
    EXPECT_EQ(rose.Timeout(), 12.f);
    EXPECT_FLOAT_EQ(ProductionAt(rose, 0).ProductionTimeout(), 12);
    EXPECT_FLOAT_EQ(ProductionAt(rose, 0).ProductionTime(), 1.5);
    const auto groups = Rows<GroupRuntimeModel>(*model, 2);
    // Five groups are configured; beds is replaced by one group per bed, which makes six.
    ASSERT_EQ(groups.size(), 6u);
    EXPECT_EQ(groups[1]->Id().ToString(), "beds_rose_bed");
    EXPECT_FALSE(groups[1]->Timeout().has_value());
    EXPECT_EQ(groups[1]->BaseId(), DbEntityId("beds"));

    // Both beds share one copy of the group's reward; the configuration keeps its amount.
    EXPECT_EQ(rose.ProductPrice(), tulip.ProductPrice());
    EXPECT_EQ(AmountOf(rose.ProductPrice()), 30);
    EXPECT_EQ(AmountOf(StationOf(*model, "ribbon").ProductPrice()), 8);
    // The upgraded prices add up as before: 30 for the flower and 8 for the tying.
    EXPECT_EQ(PriceOf(ItemOf(*model, "rose_bouquet")), 38);
    EXPECT_EQ(PriceOf(ItemOf(*model, "tulip_bouquet")), 38);
    EXPECT_EQ(ItemOf(*model, "rose").View(), "rose3");
    EXPECT_TRUE(ItemOf(*model, "rose").VisualsUnlocked());
    EXPECT_EQ(ItemOf(*model, "rose_bouquet").View(), "wrap2");

    // A locked upgrade changes no station, but its level still picks the looks.
    beds.SetFlag<CUpgradeLocked>(true);
    auto locked = Build();
    // The split is still there with the upgrade locked, but time and reward are back at 4 and 10.
    // That also shows that the first build left the configuration rows unpatched.
    EXPECT_EQ(StationOf(*locked, "rose_bed").GroupId().ToString(), "beds_rose_bed");
    EXPECT_FLOAT_EQ(ProductionAt(StationOf(*locked, "rose_bed"), 0).ProductionTime(), 4);
    EXPECT_EQ(AmountOf(StationOf(*locked, "rose_bed").ProductPrice()), 10);
    EXPECT_EQ(ItemOf(*locked, "rose").View(), "rose3");
    EXPECT_TRUE(ItemOf(*locked, "rose").VisualsUnlocked());
    EXPECT_EQ(AmountOf(rose.ProductPrice()), 30); // the earlier model keeps its own copy
}

TEST_F(BuilderTest, AConsistentStationTiesTheBouquetOfItsColourOrTheOneBefore) {
    // The cast gives the configuration's own action, so the flag set next is what Build reads.
    auto& tie = dynamic_cast<ItemProductionActionModel&>(*Row<StationGroupModel>("ribbons").Actions.at(1));
    tie._consistentResult = true;
    Row<StationModel>("ribbon")._colorSplitHash = 7;
    Row<ItemModel>("rose_bouquet")._colorSplitHash = 7;
    // Two candidates for each flower; only the rose has one of the station's colour.
    Row<ItemModel>("g1")._parentItemId = DbEntityId("rose");
    Row<ItemModel>("g2")._parentItemId = DbEntityId("tulip");
    auto& bouquets = Row<ItemCategoryModel>("Bouquets").Items;
    // The category's list is edited directly and becomes g1, rose_bouquet, tulip_bouquet, g2. With
    // g1 in front, taking the first bouquet whose parent is the rose would give the wrong one; the
    // colour has to decide.
    bouquets.insert(bouquets.begin(), &Row<ItemModel>("g1"));
    bouquets.push_back(&Row<ItemModel>("g2"));

    auto model = Build();
    const auto& ribbon = StationOf(*model, "ribbon");
    ASSERT_EQ(ribbon.OrderPresets().size(), 3u);
    EXPECT_EQ(Ids(ProductionAt(ribbon, 1).Input()), std::vector<std::string>{"rose"});
    EXPECT_EQ(ProductionAt(ribbon, 1).Output()->Id().ToString(), "rose_bouquet");
    EXPECT_EQ(Ids(ProductionAt(ribbon, 2).Input()), std::vector<std::string>{"tulip"});
    // Neither tulip_bouquet nor g2 has colour 7, so the tulip reuses the result found for the rose
    // just before it.
    EXPECT_EQ(ProductionAt(ribbon, 2).Output()->Id().ToString(), "rose_bouquet");
}

// Derives from nothing but the action interface, so it matches none of the kinds the builder
// knows.
struct StrangeAction final : IActionModel {};

// The using declarations make the protected helpers public, since the lambdas in the case list are
// not members and reach them through a reference to the fixture.
class BuilderFailureTest : public BuilderTest {
public:
    using BuilderTest::AddUpgrade;
    using BuilderTest::Row;
};

struct BrokenConfig {
    const char* name;
    std::function<void(BuilderFailureTest&)> breakIt; ///< none: ask for a booster of no row
    // A part of the expected exception text, not the whole of it.
    const char* message;
};

template <typename A>
A& ActionOf(BuilderFailureTest& t, const char* group, std::size_t index) {
    return dynamic_cast<A&>(*t.Row<StationGroupModel>(group).Actions.at(index));
}

TEST_F(BuilderFailureTest, ConfigurationErrorsFailTheBuild) {
    // Each case breaks one thing in a freshly loaded shop, so the cases do not depend on their
    // order. The lambdas take auto&, which makes t a dependent type; that is why calls to Row with
    // an explicit type need the word template.
    const std::vector<BrokenConfig> cases = {
        {"station making an item of no location",
         [](auto& t) { t.template Row<StationModel>("rose_bed")._outputId = DbEntityId("ghost"); },
         "invalid config: have no unlocked items for unlocked station rose_bed"},
        {"orderable category without a weight",
         [](auto& t) { t.template Row<ItemModel>("g1")._itemCategoryId = DbEntityId("Tools"); },
         "Items of category Tools are not supposed to be available for order!"},
        {"split stored as a parameter",
         [](auto& t) {
             // The parameter sits in the first level, which is read only when an upgrade entity
             // exists. The entity at level 0 added below makes the builder reach it.
             t.template Row<UpgradeModel>("beds_up")._levels[0]._parameters[0]._propertyName =
                 UpgradePropertyName::SplitProduction;
             t.AddUpgrade("beds_up", 0);
         },
         "SplitProduction"},
        {"production on a special station",
         [](auto& t) {
             // The counter keeps its own factory type but takes over the actions of the gift
             // group, which include a production.
             t.template Row<StationModel>("counter").Group = &t.template Row<StationGroupModel>("gifts");
         },
         "Station counter Shop has ItemProduction but FactoryType is invalid: Special"},
        {"consistent station whose first flower has no bouquet of its colour",
         [](auto& t) {
             ActionOf<ItemProductionActionModel>(t, "ribbons", 1)._consistentResult = true;
             // The rose now has two bouquets and neither has colour 7. As the rose is the first
             // flower, there is no earlier result to fall back on, and the build has to fail.
             t.template Row<ItemModel>("tulip_bouquet")._parentItemId = DbEntityId("rose");
             t.template Row<StationModel>("ribbon")._colorSplitHash = 7;
         },
         "Station ribbon Shop: Cannot find result item for src item rose Shop"},
        {"product price of another currency",
         [](auto& t) {
             ActionOf<ItemProductionActionModel>(t, "beds", 0)._productionReward =
                 std::make_shared<HardCurrencyReward>(3);
         },
         "is not a SoftCurrencyReward"},
        {"parent of no item",
         [](auto& t) { t.template Row<ItemModel>("g2")._parentItemId = DbEntityId("ghost"); }, "id='ghost'"},
        {"order size given twice",
         [](auto& t) { t.template Row<MissionModel>("m1").OrderSizes[1] = OrderSizeModel(3, 1); },
         "order size 3 is configured twice"},
        {"action of no known kind",
         [](auto& t) {
             // Appended after the two valid actions, so the builder passes those before it meets
             // the unknown one.
             t.template Row<StationGroupModel>("bins").Actions.push_back(std::make_shared<StrangeAction>());
         },
         "Station bin: an action of unknown kind (Parameter 'ctx')"},
        {"booster of no row", nullptr, "id='nobody'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Upgrades go before Load because they point into the rows it frees. ToArray makes a copy,
        // so destroying entities does not disturb the loop.
        for (ecs::Entity* upgrade : contexts->Game().AllOf<CUpgrade>().ToArray())
            upgrade->Destroy();
        Load(ShopTables());
        // Load has just replaced the row the old mission pointer referred to.
        SetMission("m1");
        std::vector<std::string> boosters;
        if (c.breakIt)
            c.breakIt(*this);
        else
            boosters.push_back("nobody");
        try {
            Build(boosters);
            // Reached only if Build did not throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "built";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace builder_test

namespace builder_test {
namespace {

TEST_F(BuilderTest, TheLocationContainerMakesTheBuilderFromItsServices) {
    runtime::di::Container c;
    c.Bind<game::IGameData>().FromInstance(static_cast<game::IGameData&>(data));
    c.Bind<game::GameContext>().FromInstance(contexts->Game());
    c.Bind<game::ILocationsService>().FromInstance(static_cast<game::ILocationsService&>(locations));
    c.Bind<game::LogicConfig>().FromInstance(logic);
    // The services above are bound before the builder is resolved, under the interface types it
    // asks for.
    game::InstallMissionBuilderBindings(c);
    auto model = c.Resolve<game::IMissionRuntimeModelBuilder>()->Build({});
    // Five of the six stations are open. This is enough to show that the resolved builder works on
    // the fixture's data, and the count does not depend on chance.
    EXPECT_EQ(model->Collections().at(0)->Count(), 5u);
}

} // namespace
} // namespace builder_test
