/*
 * Settles video prices by showing an advert, unless CNoAdsPurchased is set in the game context, in
 * which case payment completes at once. NoAdsRewardProcessor sets that flag, and the price
 * processor reads it afresh for each affordability check, payment and label, so the two classes
 * share state only through the context. The flag being added, or a change in video availability,
 * calls SourceChanged.
 */
#include "game/monetization/ads/video_price_processors.hpp"

#include "engine/text/localization.hpp"
#include "game/monetization/api/ads_controller.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/log.hpp"

namespace game {

RewardedVideoPriceProcessor::RewardedVideoPriceProcessor(IAdsController& ads, IEcsContexts& contexts,
                                                         std::shared_ptr<engine::Localization> texts)
    : _adsController(ads)
    , _ecsContexts(contexts)
    , _texts(std::move(texts)) {}

void RewardedVideoPriceProcessor::Initialize() {
    // Clearing first keeps a repeated Initialize from leaving two sets of handlers that would each
    // call SourceChanged.
    _subscriptions.Clear();
    auto& noAds = _ecsContexts.Game().AllOf<CNoAdsPurchased>();
    _subscriptions.Add(noAds.OnEntityAdded.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&) { SourceChanged(); }));
    _subscriptions.Add(
        _adsController.OnRewardedVideoStateChanged.Subscribe([this](bool) { SourceChanged(); }));
    PriceProcessor::Initialize();
}

void RewardedVideoPriceProcessor::Dispose() {
    _subscriptions.Clear();
    PriceProcessor::Dispose();
}

bool RewardedVideoPriceProcessor::IsNoAdsPurchased() {
    return _ecsContexts.Game().Has<CNoAdsPurchased>();
}

bool RewardedVideoPriceProcessor::DoIsEnough(const RewardedVideoPrice&) {
    // With the no-ads flag set the price counts as affordable even when no video is ready, which
    // matches DoProcessAsync finishing without one.
    return _adsController.IsAvailableAds() || IsNoAdsPurchased();
}

runtime::Task<> RewardedVideoPriceProcessor::DoProcessAsync(std::shared_ptr<RewardedVideoPrice> price) {
    if (IsNoAdsPurchased())
        return runtime::Task<>::CompletedTask();
    // The place id has to be set before ShowAdAsync, which takes no placement of its own. A null
    // price gives an empty id.
    _adsController.SetPlaceId(price ? price->IdPlace() : std::string());
    _ecsContexts.Game().SetFlag<CRewardedVideoActive>(true);
    return ShowAsync();
}

runtime::Task<> RewardedVideoPriceProcessor::ShowAsync() {
    // A failure is kept here instead of being thrown from the catch block, so CRewardedVideoActive
    // is lowered before the payer sees the cancellation.
    std::exception_ptr failure;
    bool watched = false;
    try {
        co_await _adsController.ShowAdAsync();
        watched = true;
    } catch (const std::exception&) {
        failure = std::current_exception();
        runtime::Log::Failure("[Ads] The video could not be shown: ", failure);
    }
    auto& game = _ecsContexts.Game();
    if (watched) {
        // Both totals rise only after ShowAdAsync returns normally: 4 becomes 5 for a watched
        // video and stays 4 for a failed one. AnalyticsController listens for updates of
        // CShowedAdsCount.
        game.Set<CShowedAdsCount>(game.GetInt<CShowedAdsCount>() + 1);
        game.Set<CQuestAdViewsCount>(game.GetInt<CQuestAdViewsCount>() + 1);
    }
    game.SetFlag<CRewardedVideoActive>(false);
    // Whatever the caught error was, the payer gets a cancellation; the original error appears
    // only in the log.
    if (failure)
        throw runtime::OperationCanceledException("The video was not watched to its end.");
}

runtime::Task<std::string> RewardedVideoPriceProcessor::DoGetLabelAsync(std::shared_ptr<RewardedVideoPrice>,
                                                                        LabelOptions) {
    if (IsNoAdsPurchased())
        return runtime::Task<std::string>::FromResult(" " + Text(NoAdsTerm));
    return runtime::Task<std::string>::FromResult("<sprite name=ads> " + Text(FreeTerm));
}

// Without a localization object the term itself becomes the text, for example
// "Finance/VideoPrice".
std::string RewardedVideoPriceProcessor::Text(const char* term) const {
    return _texts ? _texts->Get(term) : std::string(term);
}

runtime::Task<> NoAdsRewardProcessor::DoProcessAsync(std::shared_ptr<NoAdsReward>) {
    _ecsContexts.Game().SetFlag<CNoAdsPurchased>(true);
    return runtime::Task<>::CompletedTask();
}

runtime::Task<std::string> NoAdsRewardProcessor::DoGetLabelAsync(std::shared_ptr<NoAdsReward>, LabelOptions) {
    return runtime::Task<std::string>::FromResult(std::string(NoAdsLabel));
}

} // namespace game
