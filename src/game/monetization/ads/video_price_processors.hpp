// Paying a video price shows a rewarded video and counts it; with the no-ads reward every video price
// is free and completes at once. A video that is closed early, cannot be shown or is not ready ends
// the payment as cancelled (the paying site shows no error) and counts nothing. Application lifetime.
#pragma once

#include "game/economy/api/price_processor.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "runtime/event.hpp"

#include <memory>

namespace engine {
class Localization;
}

namespace game {

class IAdsController;
class IEcsContexts;

class RewardedVideoPriceProcessor final : public PriceProcessor<RewardedVideoPrice> {
public:
    static constexpr const char* FreeTerm = "Finance/VideoPrice";
    static constexpr const char* NoAdsTerm = "Shop/NoAds/Activate";
    using Inject = runtime::di::Inject<IAdsController&, IEcsContexts&, std::shared_ptr<engine::Localization>>;
    /// The references must outlive the processor; `texts` may be null (labels show the terms).
    RewardedVideoPriceProcessor(IAdsController& ads, IEcsContexts& contexts,
                                std::shared_ptr<engine::Localization> texts);

    void Initialize() override;
    void Dispose() override;
    bool IsNoAdsPurchased();

protected:
    bool DoIsEnough(const RewardedVideoPrice& price) override;
    runtime::Task<> DoProcessAsync(std::shared_ptr<RewardedVideoPrice> price) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<RewardedVideoPrice> price,
                                               LabelOptions options) override;

private:
    runtime::Task<> ShowAsync();
    std::string Text(const char* term) const;

    IAdsController& _adsController;
    IEcsContexts& _ecsContexts;
    std::shared_ptr<engine::Localization> _texts;
    runtime::ConnectionSet _subscriptions;
};

class NoAdsRewardProcessor final : public RewardProcessor<NoAdsReward> {
public:
    static constexpr const char* NoAdsLabel = "";
    using Inject = runtime::di::Inject<IEcsContexts&>;
    explicit NoAdsRewardProcessor(IEcsContexts& contexts)
        : _ecsContexts(contexts) {}

protected:
    runtime::Task<> DoProcessAsync(std::shared_ptr<NoAdsReward> reward) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<NoAdsReward> reward,
                                               LabelOptions options) override;

private:
    IEcsContexts& _ecsContexts;
};

} // namespace game
