// Rewarded videos until the video feature is connected: a video can always be "watched", and watching
// completes at once, as after the no-ads purchase. The label is empty.
#pragma once

#include "game/economy/api/price_processor.hpp"
#include "game/monetization/api/monetization_prices.hpp"

namespace game {

class StandInRewardedVideoPriceProcessor final : public PriceProcessor<RewardedVideoPrice> {
protected:
    bool DoIsEnough(const RewardedVideoPrice&) override { return true; }
    runtime::Task<> DoProcessAsync(std::shared_ptr<RewardedVideoPrice>) override {
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<RewardedVideoPrice>, LabelOptions) override {
        return runtime::Task<std::string>::FromResult(std::string());
    }
};

} // namespace game
