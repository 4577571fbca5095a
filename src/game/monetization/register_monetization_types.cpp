/*
 * Runs the registration function of each monetization feature in turn on the same module builder.
 */
#include "game/monetization/register_monetization_types.hpp"

namespace game {

void RegisterMonetizationTypes(runtime::ModuleBuilder& m) {
    RegisterPurchaseTypes(m);
    RegisterAdsTypes(m);
    RegisterAnalyticsTypes(m);
    RegisterOfferTypes(m);
    RegisterDailyBonusTypes(m);
    RegisterProgressRewardTypes(m);
}

} // namespace game
