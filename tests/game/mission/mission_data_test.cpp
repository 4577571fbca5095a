// The mission's runtime model behind the mission data, and the mission rewards.
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/mission_data.hpp"
#include "mission_fixture.hpp"

namespace mission_test {
namespace {

using namespace game;

// Googletest builds a new fixture object for each test, so missionData starts uninitialized every
// time. Model only assembles the input; each test decides when to pass it to InitializeAsync.
class MissionDataTest : public MissionTest {
protected:
    // Only the items and the scripted orders vary; the two stations, the single group, the goal
    // and the settings are fixed. A null tutorial is passed on as null and later reads as an
    // absent row. The "Trays" station has no group row here, and the data still builds.
    std::shared_ptr<MissionRuntimeModel>
    Model(std::vector<std::shared_ptr<ItemRuntimeModel>> items,
          std::shared_ptr<MissionTutorialOrdersModel> tutorial = nullptr) {
        // The nullptr after the description is the trigger. Without one the goal counts as a
        // one-item target and its target value reads as an empty string.
        auto goal = std::make_shared<QuestModel>(
            DbEntityId("m1"), DbEntityId("q1"), "Quest/Served/Description", nullptr,
            std::make_shared<MissionEndReward>(), "Quest/Served/Title", QuestViewType::CustomersServed);
        auto settings = std::make_shared<MissionConfigModel>();
        settings->CustomersCapacity = 2;
        return std::make_shared<MissionRuntimeModel>(
            std::vector{Station("counter_1", "Counter1", {Customer()}), Station("tray_1", "Trays", {Tray()})},
            std::move(items),
            std::vector{std::make_shared<GroupRuntimeModel>(DbEntityId("Counter1"), 30.f, std::nullopt,
                                                            std::nullopt)},
            std::vector<std::shared_ptr<IQuest>>{goal}, settings, std::make_shared<MissionItemsRandomModel>(),
            std::move(tutorial), std::make_shared<MissionHardOrdersRuntimeModel>());
    }

    MissionData missionData;
};

TEST_F(MissionDataTest, ReadsTheModelsTablesAndLinksContentItems) {
    auto rose = Item("rose");
    auto ribbon = Item("ribbon");
    auto bouquet = Item("bouquet", {DbEntityId("rose"), DbEntityId("ribbon")});
    // The bouquet stands before the ribbon it contains, so linking has to find items that come
    // later in the list as well as earlier ones.
    ASSERT_TRUE(missionData.InitializeAsync(Model({rose, bouquet, ribbon})).IsCompletedSuccessfully());

    const auto stations = missionData.All<StationRuntimeModel>().Items();
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[0]->ToString(), "[counter_1 Counter1]");
    EXPECT_EQ(&missionData.Get<ItemRuntimeModel>(DbEntityId("rose")),
              rose.get()); // the same rows, by address
    // The content ids have become raw pointers to the rows of the same model, so they stay valid
    // only as long as those rows live.
    EXPECT_EQ(bouquet->ModelContentItems(), (std::vector<ItemRuntimeModel*>{rose.get(), ribbon.get()}));
    EXPECT_TRUE(rose->ModelContentItems().empty());
    EXPECT_EQ(missionData.Unique<MissionConfigModel>().CustomersCapacity, 2);
    EXPECT_EQ(missionData.UniqueOrNull<MissionTutorialOrdersModel>(), nullptr); // no scripted orders: no row
    EXPECT_NE(missionData.UniqueOrNull<MissionHardOrdersRuntimeModel>(), nullptr);

    // Goals are the shared mutable rows themselves.
    const auto goals = missionData.Rows<IQuest>();
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0]->MissionId(), DbEntityId("m1"));
    EXPECT_TRUE(goals[0]->IsOneItemTarget()); // no trigger
    EXPECT_EQ(goals[0]->GetTargetValue(), "");
    // The count is taken from a model without scripted orders, so it holds with that optional row
    // absent.
    EXPECT_EQ(missionData.AllTables().size(), 8u);
}

TEST_F(MissionDataTest, ReadingOutsideAMissionFailsAndAFailedBuildLeavesItUninitialized) {
    // Both ways of reading must throw, not return something empty. The first is caught by hand
    // because its exact message is checked too, and ADD_FAILURE reports the case where nothing is
    // thrown.
    const auto expectNotInitialized = [&] {
        EXPECT_FALSE(missionData.IsInitialized());
        try {
            (void)missionData.All<ItemRuntimeModel>();
            ADD_FAILURE() << "no failure";
        } catch (const runtime::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "MissionData is not initialized!");
        }
        EXPECT_THROW((void)missionData.AllTables(), runtime::InvalidOperationException);
    };
    expectNotInitialized();

    // A good build comes first, so the check after Shutdown shows that a filled instance really
    // goes back to the uninitialized state.
    ASSERT_TRUE(missionData.InitializeAsync(Model({Item("rose")})).IsCompletedSuccessfully());
    missionData.Shutdown();
    expectNotInitialized();

    // The same object can be initialized again after Shutdown. Here the bouquet names a tulip that
    // is not among the items, and the failure arrives in the returned task, not as an exception
    // from the call.
    auto broken = missionData.InitializeAsync(Model({Item("bouquet", {DbEntityId("tulip")})}));
    ASSERT_TRUE(broken.IsFaulted());
    try {
        // Rethrowing is how the stored exception's text is reached. Only a part of the message is
        // matched, so the text around it may vary.
        std::rethrow_exception(broken.Exception());
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot find 'ItemRuntimeModel' item with id='tulip'"),
                  std::string::npos)
            << e.what();
    }
    expectNotInitialized();
}

TEST_F(MissionDataTest, ScriptedOrdersAreOneRowWhenTheMissionHasThem) {
    auto rose = Item("rose");
    auto tutorial = std::make_shared<MissionTutorialOrdersModel>();
    // The first scripted order is empty and the second asks for one rose. The local rose keeps the
    // item behind the raw pointer alive.
    tutorial->Orders = {{}, {rose.get()}};
    ASSERT_TRUE(missionData.InitializeAsync(Model({rose}, tutorial)).IsCompletedSuccessfully());
    // Comparing addresses shows that the row is the very object handed in, not a copy.
    EXPECT_EQ(missionData.UniqueOrNull<MissionTutorialOrdersModel>(), tutorial.get());
}

TEST_F(MissionDataTest, ItemsShowTheirPriceOrNone) {
    auto rose = Item("rose");
    // An item without a price prints nothing after "price=". Once a price is set, its type name
    // and an amount with two decimals follow, so 2.5 shows as 2.50.
    EXPECT_EQ(rose->ToString(), "[rose canOrder=True price= weight=1]");
    rose->SellingPrice(std::make_shared<MissionSoftCurrencyReward>(2.5));
    EXPECT_EQ(rose->ToString(), "[rose canOrder=True price=MissionSoftCurrencyReward 2.50 weight=1]");
}

TEST(MissionRewards, SoftCurrencyAddsToItsOwnKindOnlyAndMultiplyingDropsTheViewId) {
    runtime::ScopedTypeRegistry registry;
    economy_test::RegisterEconomyTestTypes(*registry);
    const MissionSoftCurrencyReward tip(3, "Icon_Tip");
    EXPECT_EQ(tip.ViewId(), "Icon_Tip");
    EXPECT_EQ(MissionSoftCurrencyReward(1).ViewId(), "Currency_card_Soft");

    // Multiplying gives a new reward of 3 * 2 = 6 with the default view id, not the "Icon_Tip" of
    // the reward it came from.
    const auto doubled = tip.GetMultiplied(2);
    EXPECT_EQ(doubled->Amount(), 6);
    EXPECT_EQ(doubled->ViewId(), "Currency_card_Soft");

    const MissionSoftCurrencyReward other(1.25);
    // GetAddition returns a more general reward, hence the cast. The sum is 3 + 1.25 = 4.25, exact
    // in binary, and it keeps the view id of the left operand.
    auto sum = std::dynamic_pointer_cast<MissionSoftCurrencyReward>(tip.GetAddition(&other));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->Amount(), 4.25);
    EXPECT_EQ(sum->ViewId(), "Icon_Tip");
    EXPECT_EQ(sum->ToString(), "MissionSoftCurrencyReward 4.25");
    // Replace overwrites the amount: 4.25 becomes 10, not 14.25.
    sum->Replace(10);
    EXPECT_EQ(sum->Amount(), 10);

    const MissionEndReward end;
    try {
        (void)tip.GetAddition(&end);
        ADD_FAILURE() << "no failure";
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "Types: 'Game.Mission.Rewards.MissionSoftCurrencyReward' and "
                     "'Game.Mission.Rewards.MissionEndReward' cannot be added up! If this addition is "
                     "intended, provide an explicit implementation.");
    }
    EXPECT_THROW((void)tip.GetAddition(nullptr), runtime::InvalidOperationException);
}

TEST(ActionPresets, AProductionsExpiryOfZeroOrLessIsNone) {
    // Each pair is the value given and the value that must be read back: 5 is kept, while 0, -1
    // and no value all end as none.
    for (auto [given, stored] : {std::pair<std::optional<float>, std::optional<float>>{5.f, 5.f},
                                 {0.f, std::nullopt},
                                 {-1.f, std::nullopt},
                                 {std::nullopt, std::nullopt}}) {
        ItemProductionActionRuntimeModel production(0, {}, true, nullptr, 2, 0, nullptr, false, true, given,
                                                    nullptr);
        EXPECT_EQ(production.ExpirationTimer(), stored);
        // The setter gets the same raw value as the constructor did, so both ways in must apply
        // the same rule.
        production.ExpirationTimer(given);
        EXPECT_EQ(production.ExpirationTimer(), stored);
    }
}

} // namespace
} // namespace mission_test
