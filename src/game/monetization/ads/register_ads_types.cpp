/*
 * Declares the ad types to the type registry: the game context's components, the no-ads reward,
 * the saved record and the panels. Names given here as strings are separate from the C++ names, so
 * renaming a type or member does not change them.
 */
#include "app/configdb/db_marks.hpp"
#include "app/persistence/profile_type_keys.hpp"
#include "game/monetization/ads/ads_module.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterAdsTypes(runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<CNoAdsPurchased>(m, "Game.Monetization.CNoAdsPurchased").Attr<GameCtx>();
    ecs::DeclareComponent<CShowedAdsCount>(m, "Game.Monetization.CShowedAdsCount").Attr<GameCtx>();
    ecs::DeclareComponent<CQuestAdViewsCount>(m, "Game.Monetization.CQuestAdViewsCount").Attr<GameCtx>();
    // Has no counterpart in the record below, so a payment in progress is not carried over to the
    // next run.
    ecs::DeclareComponent<CRewardedVideoActive>(m, "Game.Monetization.CRewardedVideoActive").Attr<GameCtx>();
    {
        auto b = m.Class<NoAdsReward>("Game.Monetization.Reward.NoAdsReward");
        b.Implements<IReward>();
        b.Field("_viewId", &NoAdsReward::_viewId).With<app::DataMember>();
    }
    using D = RewardedAdsData;
    app::RegisterProfileRecord<D>(m, "Serialization.RewardedAdsData")
        .Field("NoAdsPurchased", &D::NoAdsPurchased)
        .Field("ShowedAdsCount", &D::ShowedAdsCount)
        .Field("QuestAdsCount", &D::QuestAdsCount);
    RegisterVideoPanelTypes(m);
}

} // namespace game
