// The money a mission earns: each grant adds to the mission's own counter, which becomes the player's
// soft currency only when the mission is won.
#pragma once

#include "game/economy/api/price_processor.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class MissionContext;

class MissionSoftCurrencyRewardProcessor final : public RewardProcessor<MissionSoftCurrencyReward> {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit MissionSoftCurrencyRewardProcessor(MissionContext& mission)
        : _mission(mission) {}

protected:
    /// Adds the amount to `CMissionSoftCurrency`; completes at once.
    runtime::Task<> DoProcessAsync(std::shared_ptr<MissionSoftCurrencyReward> reward) override;
    /// "<sprite name=soft>" and the whole amount, whatever the options.
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<MissionSoftCurrencyReward> reward,
                                               LabelOptions options) override;

private:
    MissionContext& _mission;
};

} // namespace game
