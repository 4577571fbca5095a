/*
 * Credits soft-currency rewards to a total kept on the mission context and builds their
 * sprite-tagged label; the processor stores no amount itself.
 */
#include "game/mission/flow/mission_soft_currency_reward_processor.hpp"

#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/scientific_notation.hpp"

namespace game {

runtime::Task<>
MissionSoftCurrencyRewardProcessor::DoProcessAsync(std::shared_ptr<MissionSoftCurrencyReward> reward) {
    // A total of 30 and a reward of 12 give 42.
    _mission.Set<CMissionSoftCurrency>(_mission.GetDouble<CMissionSoftCurrency>() + reward->Amount());
    return runtime::Task<>::CompletedTask();
}

runtime::Task<std::string>
MissionSoftCurrencyRewardProcessor::DoGetLabelAsync(std::shared_ptr<MissionSoftCurrencyReward> reward,
                                                    LabelOptions) {
    // The label shows this reward's own amount, not the mission's running total.
    return runtime::Task<std::string>::FromResult("<sprite name=soft>" +
                                                  ScientificNotation::ToShortString(reward->Amount()));
}

} // namespace game
