// Every configuration class that a spreadsheet row can build, built from one row of its own columns.
#include "app/tableimport/data_import.hpp"
#include "foundation/tables/raw_table_row_extensions.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/monetization/offers/offer_configs.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/tutorial/api/dialog_models.hpp"
#include "main/catalogue.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

namespace Import = app::DataImportRawTableExtensions;
using Cells = std::map<std::string, std::string>;
using Row = foundation::IRawTableRow;

// One case of the table: the name labels failures and is passed to MakeRow, the cells map column
// names to their text, and check loads the object from the row and compares its members.
struct Kind {
    std::string name;
    Cells cells;
    std::function<void(const Row&)> check;
};

/// Builds T from the row and checks it through `check`, seen as the class itself.
template <typename T, typename Check>
std::function<void(const Row&)> Built(Check check) {
    // The check is captured by value because the returned function is stored in the table and runs
    // long after this call has ended.
    return [check](const Row& row) {
        // T is both the class built and the type returned, so the check can reach members that a
        // base such as IPrice would not offer.
        std::shared_ptr<T> made = Import::LoadObject<T>(row);
        // Guards the dereference below. A failed ASSERT returns from this lambda only, so the loop
        // over the table goes on with the next kind.
        ASSERT_NE(made, nullptr);
        check(*made);
    };
}

/// The same seen as the base the game keeps it as (a price, a reward, a filter, ...).
template <typename Base, typename T>
std::function<void(const Row&)> BuiltAs() {
    return [](const Row& row) {
        // The result type is the base, so what to build comes from T's own import description,
        // passed in explicitly.
        std::shared_ptr<Base> made = Import::LoadObject<Base>(row, T::DescribeImport());
        // The cast proves that the object really is a T and not just some Base; a null result
        // fails here as well. No members are compared, which suits classes without configured
        // values.
        EXPECT_NE(dynamic_cast<T*>(made.get()), nullptr);
    };
}

TEST(ModelImports, ARowBuildsEachKind) {
    // Set up before the types are registered, so the check at the end of the test covers
    // registration as well as all the rows.
    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    // Fills the registry with the program's whole catalogue, the same call for both tests, rather
    // than with a hand-picked list of types.
    petal::RegisterAllTypes(*registry);
    // These options hold the one constructor value that no cell can supply. The two goal trigger
    // cases capture them by reference, so they must outlive the table; the other kinds load
    // without options.
    app::ImportOptions source;
    source.AddParam("ecsTrigger", std::shared_ptr<IEcsTrigger>(std::make_shared<CustomersServedTrigger>()));

    // Each entry gives a row of plain text and the typed values expected from it. For example,
    // {"amount", "12.5"} must come out of SoftCurrencyPrice as the number 12.5. Keys must match
    // the column names that the class reads, including their case: most classes use "amount" or
    // "viewId", the goal triggers "TargetValue".
    const std::vector<Kind> kinds = {
        // Prices.
        {"FreePrice", {}, BuiltAs<IPrice, FreePrice>()},
        {"SoftCurrencyPrice", {{"amount", "12.5"}}, Built<SoftCurrencyPrice>([](const auto& p) {
             // Soft currency prices keep fractions. An exact comparison works because 12.5 has an
             // exact binary form.
             EXPECT_EQ(p.Amount(), 12.5);
         })},
        {"HardCurrencyPrice", {{"amount", "3"}}, Built<HardCurrencyPrice>([](const auto& p) {
             EXPECT_EQ(p.Amount(), 3);
         })},
        {"GameResourcePrice",
         {{"id", "Fertiliser"}, {"amount", "2"}},
         Built<GameResourcePrice>([](const auto& p) {
             // Ids are compared through their text, which shows that the cell reached the id
             // unchanged.
             EXPECT_EQ(p.Id().ToString(), "Fertiliser");
             EXPECT_EQ(p.Amount(), 2);
         })},
        {"PlayerLivesPrice", {{"amount", "1"}}, Built<PlayerLivesPrice>([](const auto& p) {
             EXPECT_EQ(p.Amount(), 1);
         })},
        {"InappPrice", {{"productId", "gems_small"}}, Built<InappPrice>([](const auto& p) {
             EXPECT_EQ(p.ProductId(), "gems_small");
         })},
        {"RewardedVideoPrice", {{"idPlace", "double_reward"}}, Built<RewardedVideoPrice>([](const auto& p) {
             EXPECT_EQ(p.IdPlace(), "double_reward");
         })},
        // Rewards; an empty view id is left to the class's own default.
        {"SoftCurrencyReward",
         {{"amount", "150"}, {"viewId", ""}},
         Built<SoftCurrencyReward>([](const auto& r) {
             EXPECT_EQ(r.Amount, 150);
             EXPECT_EQ(r.ViewId(), SoftCurrencyIconId);
         })},
        {"HardCurrencyReward",
         {{"amount", "5"}, {"viewId", "Icon_Gems"}, {"analyticsId", "gems_5"}},
         Built<HardCurrencyReward>([](const auto& r) {
             EXPECT_EQ(r.Amount, 5);
             EXPECT_EQ(r.ViewId(), "Icon_Gems");
             // The analytics id comes from its own optional column, which the soft currency row
             // above leaves out.
             EXPECT_EQ(r.AnalyticsId(), "gems_5");
         })},
        {"GameResourceReward",
         {{"id", "Fertiliser"}, {"amount", "4"}},
         Built<GameResourceReward>([](const auto& r) { EXPECT_EQ(r.Id.ToString(), "Fertiliser"); })},
        {"PlayerLivesReward", {{"amount", "2"}}, Built<PlayerLivesReward>([](const auto& r) {
             // Here the viewId column is absent altogether, whereas the soft currency row has it
             // with an empty cell. Both ways lead to the class's default icon.
             EXPECT_EQ(r.ViewId(), PlayerLivesReward::DefaultViewId);
         })},
        {"PlayerInfinityLivesReward",
         {{"timeoutSec", "900"}, {"viewId", "Icon_Infinity"}},
         Built<PlayerInfinityLivesReward>([](const auto& r) { EXPECT_EQ(r.TimeoutSec(), 900.0f); })},
        {"NoAdsReward", {{"viewId", "Icon_NoAds"}}, BuiltAs<IReward, NoAdsReward>()},
        {"MissionSoftCurrencyReward", {{"amount", "40"}}, Built<MissionSoftCurrencyReward>([](const auto& r) {
             EXPECT_EQ(r.Amount(), 40);
         })},
        // View filters: the plain ones and those with one configured member in "value".
        {"AlwaysDisplayViewFilter", {}, BuiltAs<IViewFilter, AlwaysDisplayViewFilter>()},
        {"OnApplicationEnterViewFilter", {}, BuiltAs<IViewFilter, OnApplicationEnterViewFilter>()},
        {"CatViewFilter", {}, BuiltAs<IViewFilter, CatViewFilter>()},
        {"OneTimePurchaseViewFilter", {}, BuiltAs<IViewFilter, OneTimePurchaseViewFilter>()},
        {"EverPurchasedViewFilter", {}, BuiltAs<IViewFilter, EverPurchasedViewFilter>()},
        {"OutOfLivesViewFilter", {}, BuiltAs<IViewFilter, OutOfLivesViewFilter>()},
        {"OnlyWhenEnabledViewFilter",
         {{"value", "StarterPack"}},
         Built<OnlyWhenEnabledViewFilter>([](const auto& f) { EXPECT_EQ(f._tag, DisplayTag::StarterPack); })},
        {"ReplayMissionOfferConditionViewFilter",
         {{"value", "2"}},
         Built<ReplayMissionOfferConditionViewFilter>(
             [](const auto& f) { EXPECT_EQ(f.ReplayCountExclusive, 2); })},
        {"LocationViewFilter", {{"value", "Greenhouse"}}, Built<LocationViewFilter>([](const auto& f) {
             // The filters share the column name "value", and the class decides how to read it:
             // "Greenhouse" becomes an id here, while "2" in the replay filter above becomes a
             // number and "StarterPack" an enum member.
             EXPECT_EQ(f.LocationId.ToString(), "Greenhouse");
         })},
        {"MissionViewFilter", {{"value", "Corner_07"}}, Built<MissionViewFilter>([](const auto& f) {
             EXPECT_EQ(f.MissionId.ToString(), "Corner_07");
         })},
        {"AbsenteeOfferConditionViewFilter",
         {{"value", "2880"}},
         Built<AbsenteeOfferConditionViewFilter>(
             [](const auto& f) { EXPECT_EQ(f.AbstentionSpanMin, 2880); })},
        {"NonPayingCustomerConditionViewFilter",
         {{"value", "10080"}},
         Built<NonPayingCustomerConditionViewFilter>(
             [](const auto& f) { EXPECT_EQ(f.NoPurchasesTimerMin, 10080); })},
        {"LimitedTimeOfferViewFilter",
         {{"value", "3600"}},
         Built<LimitedTimeOfferViewFilter>([](const auto& f) { EXPECT_EQ(f.DurationSec(), 3600.0f); })},
        {"TimeoutAfterBuyViewFilter",
         {{"value", "86400"}},
         Built<TimeoutAfterBuyViewFilter>([](const auto& f) { EXPECT_EQ(f.DurationSec(), 86400.0f); })},
        // A booster; the purchase amount is text that the booster itself reads.
        {"BoosterModel",
         {{"id", "Booster_Speed"},
          {"iconName", "Icon_Speed"},
          {"iconBigName", "Icon_Speed_Big"},
          {"usage", "Mission"},
          {"effect", "MovementSpeedUp"},
          {"permanent", "false"},
          {"nameTerm", "Boosters/Speed/Title"},
          {"descTerm", "Boosters/Speed/Desc"},
          {"purchaseAmount", "3"},
          {"effectValue", "1.5"},
          {"effectTimeout", "30"}},
         Built<BoosterModel>([](const auto& b) {
             EXPECT_EQ(b._id.ToString(), "Booster_Speed");
             // Enum cells hold the member's name: "Mission" gives BoosterUsage::Mission, and
             // "MovementSpeedUp" in the effect column gives the matching effect. Renaming a member
             // therefore breaks existing rows.
             EXPECT_EQ(b._usage, BoosterUsage::Mission);
             EXPECT_EQ(b._effect, BoosterEffect::MovementSpeedUp);
             // The text "3" has become a number by the time the object is built, so users of the
             // booster need not parse it again.
             EXPECT_EQ(b._purchaseAmount, 3);
             EXPECT_EQ(b._effectTimeout, 30.0f);
         })},
        // Unlock conditions.
        {"MissionUnlockCondition", {{"missionNumber", "6"}}, Built<MissionUnlockCondition>([](const auto& c) {
             EXPECT_EQ(c._missionNumber, 6);
         })},
        {"UpgradeUnlockCondition",
         {{"upgradeId", "Counter_2"}},
         Built<UpgradeUnlockCondition>(
             [](const auto& c) { EXPECT_EQ(c._upgradeId.ToString(), "Counter_2"); })},
        // Offers: a missing inactive icon is the active one.
        {"SideOfferModel",
         {{"viewId", "Offer_Starter"},
          {"icon", "Icon_Starter"},
          {"action", "OpenWindow"},
          {"term", "Offers/Starter"},
          {"hintTerm", "Offers/Starter/Hint"}},
         Built<SideOfferModel>([](const auto& o) {
             EXPECT_EQ(o.Action(), OfferActionType::OpenWindow);
             // The row has no inactive icon column, so the value of "icon" must appear here.
             EXPECT_EQ(o.InactiveIcon(), "Icon_Starter");
         })},
        {"WindowOfferModel",
         {{"viewId", "Offer_Starter"}, {"bgColorTop", "#FFE0F0"}, {"bgColorBottom", "#F09AC0"}},
         Built<WindowOfferModel>([](const auto& o) { EXPECT_EQ(o._bgColorBottom, "#F09AC0"); })},
        // The tutorial's dialogs.
        {"DialogCharacterModel",
         {{"characterId", "Mabel"}, {"nameTerm", "Characters/Mabel"}, {"viewName", "MabelPortrait"}},
         Built<DialogCharacterModel>([](const auto& c) { EXPECT_EQ(c.ViewName, "MabelPortrait"); })},
        {"DialogEntryModel",
         {{"characterId", "Mabel"},
          {"side", "Right"},
          {"textTerm", "Tutorial/Hello"},
          {"charAnimation", "Happy"}},
         Built<DialogEntryModel>([](const auto& e) {
             EXPECT_EQ(e.Side, DialogCharacterSide::Right);
             EXPECT_EQ(e.Animation, DialogCharacterAnimation::Happy);
             // The row has no column for this flag, and a missing flag reads as false.
             EXPECT_FALSE(e.ShowSingle);
         })},
        {"DialogModel", {{"dialogId", "Intro"}}, Built<DialogModel>([](const auto& d) {
             EXPECT_EQ(d._id.ToString(), "Intro");
         })},
        // Goal triggers read their renamed columns; the value source is handed in ready.
        {"TargetValueQuestTrigger",
         {{"TargetValue", "12"},
          {"IsFromCurrentPlayerValue", "true"},
          {"TargetCategoryId", "Bouquets"},
          {"QuestViewType", "GiftsServed"}},
         [&](const Row& row) {
             // The options are passed along with the row, because this trigger needs a value
             // source besides its cells.
             auto t = Import::LoadObject<TargetValueQuestTrigger>(row, &source);
             // The column is called TargetValue and the member target; the import description
             // joins the two names, so a change on either side has to be made there too.
             EXPECT_EQ(t->target, 12);
             EXPECT_TRUE(t->fromCurrentPlayerValue);
             EXPECT_EQ(t->TargetId().ToString(), "Bouquets");
             EXPECT_EQ(t->QuestViewType(), QuestViewType::GiftsServed);
             // This is the object handed in through the options under "ecsTrigger". The cast
             // checks that its concrete type is still the one created at the top of the test.
             EXPECT_NE(dynamic_cast<CustomersServedTrigger*>(t->EcsTrigger()), nullptr);
         }},
        {"TargetValueToZeroQuestTrigger",
         {{"TargetValue", "180"}},
         [&](const Row& row) {
             auto t = Import::LoadObject<TargetValueToZeroQuestTrigger>(row, &source);
             // The same TargetValue column fills a different member in this class: "180" is kept
             // as the initial value, not as a target.
             EXPECT_EQ(t->initialValue, 180);
             // Only TargetValue is given, so this and the next two checks fix the defaults of the
             // optional columns: false, an empty id and no view type.
             EXPECT_FALSE(t->fromCurrentPlayerValue);
             EXPECT_TRUE(t->TargetId().IsEmpty());
             // A missing kind stays nullopt instead of turning into some member of the enum, so a
             // goal without a kind can be told from one that names it.
             EXPECT_EQ(t->QuestViewType(), std::nullopt);
         }},
    };
    for (const Kind& kind : kinds) {
        // The asserts sit in lambdas, many of them made by the shared templates, so their own line
        // does not always tell which kind failed. The trace adds its name.
        SCOPED_TRACE(kind.name);
        auto row = foundation::RawTableRowExtensions::MakeRow(kind.cells, kind.name, 2);
        // The row is built anew for each kind and only has to live through this call.
        kind.check(row);
    }
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, "")) << "nothing failed on the way";
}

// A goal kind that is not a member's exact name, and a trigger without its value source, fail the row.
TEST(ModelImports, AGoalTriggerRowWithoutItsSourceOrWithAnUnknownKindFails) {
    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    app::ImportOptions source;
    // The source is supplied here so that the unknown kind is the only thing wrong with the first
    // row.
    source.AddParam("ecsTrigger", std::shared_ptr<IEcsTrigger>(std::make_shared<CustomersServedTrigger>()));
    auto unknown = foundation::RawTableRowExtensions::MakeRow(
        {{"TargetValue", "3"}, {"QuestViewType", "Bouquet"}}, "Goals", 4);
    // "Bouquet" must throw rather than be taken for a missing kind: leaving the column out is
    // allowed, but a misspelt name in it is an error in the row.
    EXPECT_THROW((void)Import::LoadObject<TargetValueQuestTrigger>(unknown, &source),
                 foundation::RowValueException);
    // This row has a usable target and no kind at all, so the absent source is what makes it fail.
    auto plain = foundation::RawTableRowExtensions::MakeRow({{"TargetValue", "3"}}, "Goals", 5);
    // No options are passed. A missing constructor value surfaces as the same exception type as a
    // bad cell, so callers can handle both as a failed row.
    EXPECT_THROW((void)Import::LoadObject<TargetValueQuestTrigger>(plain), foundation::RowValueException);
}

} // namespace
} // namespace game
