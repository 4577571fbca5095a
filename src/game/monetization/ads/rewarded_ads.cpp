/*
 * Copies the no-ads flag and the two video counters between the game context and their saved
 * record.
 */
#include "game/monetization/ads/rewarded_ads.hpp"

#include "game/shell/api/game_contexts.hpp"

namespace game {

std::shared_ptr<RewardedAdsData> RewardedAdsSerializer::DoSerialize() {
    auto record = std::make_shared<RewardedAdsData>();
    record->NoAdsPurchased = _game.Has<CNoAdsPurchased>();
    record->ShowedAdsCount = _game.GetInt<CShowedAdsCount>();
    record->QuestAdsCount = _game.GetInt<CQuestAdViewsCount>();
    return record;
}

void RewardedAdsSerializer::DoDeserialize(const RewardedAdsData& record) {
    _game.SetFlag<CNoAdsPurchased>(record.NoAdsPurchased);
    // A counter that was absent when saved comes back as a component holding 0.
    _game.Set<CShowedAdsCount>(record.ShowedAdsCount);
    _game.Set<CQuestAdViewsCount>(record.QuestAdsCount);
}

} // namespace game
