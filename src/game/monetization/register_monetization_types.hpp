// Registration of the store, video, analytics, offer and gift types, one function per feature.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterMonetizationTypes(runtime::ModuleBuilder& module);

void RegisterPurchaseTypes(runtime::ModuleBuilder& module);
void RegisterAdsTypes(runtime::ModuleBuilder& module);
void RegisterAnalyticsTypes(runtime::ModuleBuilder& module);
void RegisterOfferTypes(runtime::ModuleBuilder& module);
void RegisterDailyBonusTypes(runtime::ModuleBuilder& module);
void RegisterProgressRewardTypes(runtime::ModuleBuilder& module);

} // namespace game
