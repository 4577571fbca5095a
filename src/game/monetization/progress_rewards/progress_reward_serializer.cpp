/*
 * Copies the granted ids between the game context and the saved record.
 */
#include "game/monetization/progress_rewards/progress_reward_serializer.hpp"

#include "game/shell/api/game_contexts.hpp"

namespace game {

std::shared_ptr<ProgressRewardData> ProgressRewardSerializer::DoSerialize() {
    auto record = std::make_shared<ProgressRewardData>();
    // With no component the field stays unset, which keeps "absent" distinct from an empty list in
    // the record.
    if (const auto* received = _game.Get<CProgressRewardReceived>())
        record->RewardsReceived = received->Value;
    return record;
}

void ProgressRewardSerializer::DoDeserialize(const ProgressRewardData& record) {
    _game.Set<CProgressRewardReceived>(record.RewardsReceived.value_or(std::vector<app::DbEntityId>{}));
}

} // namespace game
