// How spreadsheet rows build the store's and the videos' prices, the no-ads reward and the offers.
#include "app/tableimport/data_import.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/monetization/offers/offer_configs.hpp"

namespace game {

using app::ImportClass;
using app::ImportParam;

// The parameter names stand in the order of the constructor's template arguments, here and in the
// descriptions below, so both lists must change together.
ImportClass<InappPrice> InappPrice::DescribeImport() {
    ImportClass<InappPrice> c("InappPrice");
    c.Constructor<std::string>({ImportParam("productId")}, true).Base<IPrice>();
    return c;
}

ImportClass<RewardedVideoPrice> RewardedVideoPrice::DescribeImport() {
    ImportClass<RewardedVideoPrice> c("RewardedVideoPrice");
    c.Constructor<std::string>({ImportParam("idPlace")}, true).Base<IPrice>();
    return c;
}

ImportClass<NoAdsReward> NoAdsReward::DescribeImport() {
    ImportClass<NoAdsReward> c("NoAdsReward");
    // The default is an empty string, so viewId may be left out of a row.
    c.Constructor<std::string>({ImportParam("viewId").Default(std::string())}, true).Base<IReward>();
    return c;
}

// Five of the six arguments are strings, so swapping two names would still compile and put a text
// into the wrong field.
ImportClass<SideOfferModel> SideOfferModel::DescribeImport() {
    ImportClass<SideOfferModel> c("SideOfferModel");
    // A missing inactive icon is the active one.
    c.Constructor<std::string, std::string, OfferActionType, std::string, std::string, std::string>(
         {ImportParam("viewId"), ImportParam("icon"), ImportParam("action"), ImportParam("term"),
          ImportParam("inactiveIcon").Default(std::string()), ImportParam("hintTerm").Default(std::string())},
         true)
        .Base<IOfferModel>();
    return c;
}

// Both colours are taken as plain text and parsed only when BgColorTop or BgColorBottom is called,
// so a bad colour appears when the window is built, not at import.
ImportClass<WindowOfferModel> WindowOfferModel::DescribeImport() {
    ImportClass<WindowOfferModel> c("WindowOfferModel");
    c.Constructor<std::string, std::string, std::string>(
         {ImportParam("viewId"), ImportParam("bgColorTop"), ImportParam("bgColorBottom")}, true)
        .Base<IOfferWindowModel>();
    return c;
}

} // namespace game
