// How spreadsheet rows build the economy's prices, rewards and bank view filters. A parameter's column
// is its own name; an amount cell that is empty is an error, a view or analytics id may be left empty.
#include "app/tableimport/data_import.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/bank/view_filters.hpp"

namespace game {

using app::ImportClass;
using app::ImportParam;

// A free price reads no columns, hence the empty parameter list. Base<IPrice> registers it as a
// price, as with the other prices here.
ImportClass<FreePrice> FreePrice::DescribeImport() {
    ImportClass<FreePrice> c("FreePrice");
    c.Constructor<>({}, true).Base<IPrice>();
    return c;
}

ImportClass<SoftCurrencyPrice> SoftCurrencyPrice::DescribeImport() {
    ImportClass<SoftCurrencyPrice> c("SoftCurrencyPrice");
    // The types in the angle brackets pair with the parameters by position, so both lists must
    // change together with the constructor.
    c.Constructor<double>({ImportParam("amount")}, true).Base<IPrice>();
    return c;
}

ImportClass<HardCurrencyPrice> HardCurrencyPrice::DescribeImport() {
    ImportClass<HardCurrencyPrice> c("HardCurrencyPrice");
    c.Constructor<double>({ImportParam("amount")}, true).Base<IPrice>();
    return c;
}

ImportClass<GameResourcePrice> GameResourcePrice::DescribeImport() {
    ImportClass<GameResourcePrice> c("GameResourcePrice");
    // The id comes first and is read as text; GameResourcePriceProcessor later takes it from the
    // price to choose the table entry.
    c.Constructor<std::string, double>({ImportParam("id"), ImportParam("amount")}, true).Base<IPrice>();
    return c;
}

ImportClass<SoftCurrencyReward> SoftCurrencyReward::DescribeImport() {
    ImportClass<SoftCurrencyReward> c("SoftCurrencyReward");
    // Only viewId has a default, so amount must be given in the row.
    c.Constructor<double, std::string>({ImportParam("amount"), ImportParam("viewId").Default(std::string())},
                                       true)
        .Base<IReward>();
    return c;
}

ImportClass<HardCurrencyReward> HardCurrencyReward::DescribeImport() {
    ImportClass<HardCurrencyReward> c("HardCurrencyReward");
    // A row with just an amount of 5 builds a reward of 5 with the defaults for viewId and
    // analyticsId. Both are strings, so swapping them would still compile and put each text in the
    // wrong place.
    c.Constructor<double, std::string, std::string>({ImportParam("amount"),
                                                     ImportParam("viewId").Default(std::string()),
                                                     ImportParam("analyticsId").Default(std::string())},
                                                    true)
        .Base<IReward>();
    return c;
}

ImportClass<GameResourceReward> GameResourceReward::DescribeImport() {
    ImportClass<GameResourceReward> c("GameResourceReward");
    // Here the id precedes the amount, unlike in the two currency rewards, where the amount is
    // first.
    c.Constructor<std::string, double, std::string>(
         {ImportParam("id"), ImportParam("amount"), ImportParam("viewId").Default(std::string())}, true)
        .Base<IReward>();
    return c;
}

namespace {

/// A filter built by its parameterless constructor; `marked` where the class marks it for the import.
template <typename F>
ImportClass<F> PlainFilter(std::string name, bool marked) {
    // The word template in the next statement is required because the type of c depends on F.
    ImportClass<F> c(std::move(name));
    c.template Constructor<>({}, marked).template Base<IViewFilter>();
    return c;
}

/// A filter built from its one configured member, read from the column "value".
template <typename F, typename V>
ImportClass<F> ValueFilter(std::string name) {
    // V cannot be deduced from the arguments, so each caller names it. It has to fit the
    // constructor parameter of F, because the cell is read as that type.
    ImportClass<F> c(std::move(name));
    c.template Constructor<V>({ImportParam("value")}, true).template Base<IViewFilter>();
    return c;
}

} // namespace

// Among the filters without a value, this one and OneTimePurchaseViewFilter are marked; the other
// four pass false.
ImportClass<AlwaysDisplayViewFilter> AlwaysDisplayViewFilter::DescribeImport() {
    return PlainFilter<AlwaysDisplayViewFilter>("AlwaysDisplayViewFilter", true);
}
ImportClass<OnApplicationEnterViewFilter> OnApplicationEnterViewFilter::DescribeImport() {
    return PlainFilter<OnApplicationEnterViewFilter>("OnApplicationEnterViewFilter", false);
}
ImportClass<CatViewFilter> CatViewFilter::DescribeImport() {
    return PlainFilter<CatViewFilter>("CatViewFilter", false);
}
ImportClass<OneTimePurchaseViewFilter> OneTimePurchaseViewFilter::DescribeImport() {
    return PlainFilter<OneTimePurchaseViewFilter>("OneTimePurchaseViewFilter", true);
}
ImportClass<EverPurchasedViewFilter> EverPurchasedViewFilter::DescribeImport() {
    return PlainFilter<EverPurchasedViewFilter>("EverPurchasedViewFilter", false);
}
// Takes its value as text, as do the location and mission filters below.
ImportClass<OnlyWhenEnabledViewFilter> OnlyWhenEnabledViewFilter::DescribeImport() {
    return ValueFilter<OnlyWhenEnabledViewFilter, std::string>("OnlyWhenEnabledViewFilter");
}
ImportClass<OutOfLivesViewFilter> OutOfLivesViewFilter::DescribeImport() {
    return PlainFilter<OutOfLivesViewFilter>("OutOfLivesViewFilter", false);
}
// The value is a double here and in the absentee and non-paying customer filters.
ImportClass<ReplayMissionOfferConditionViewFilter> ReplayMissionOfferConditionViewFilter::DescribeImport() {
    return ValueFilter<ReplayMissionOfferConditionViewFilter, double>(
        "ReplayMissionOfferConditionViewFilter");
}
ImportClass<LocationViewFilter> LocationViewFilter::DescribeImport() {
    return ValueFilter<LocationViewFilter, std::string>("LocationViewFilter");
}
ImportClass<MissionViewFilter> MissionViewFilter::DescribeImport() {
    return ValueFilter<MissionViewFilter, std::string>("MissionViewFilter");
}
ImportClass<AbsenteeOfferConditionViewFilter> AbsenteeOfferConditionViewFilter::DescribeImport() {
    return ValueFilter<AbsenteeOfferConditionViewFilter, double>("AbsenteeOfferConditionViewFilter");
}
ImportClass<NonPayingCustomerConditionViewFilter> NonPayingCustomerConditionViewFilter::DescribeImport() {
    return ValueFilter<NonPayingCustomerConditionViewFilter, double>("NonPayingCustomerConditionViewFilter");
}
// This filter and TimeoutAfterBuyViewFilter read a float, not a double, so a cell keeps only about
// seven significant digits.
ImportClass<LimitedTimeOfferViewFilter> LimitedTimeOfferViewFilter::DescribeImport() {
    return ValueFilter<LimitedTimeOfferViewFilter, float>("LimitedTimeOfferViewFilter");
}
ImportClass<TimeoutAfterBuyViewFilter> TimeoutAfterBuyViewFilter::DescribeImport() {
    return ValueFilter<TimeoutAfterBuyViewFilter, float>("TimeoutAfterBuyViewFilter");
}

} // namespace game
