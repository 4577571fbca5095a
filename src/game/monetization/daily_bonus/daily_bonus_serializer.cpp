/*
 * Copies the last claim between its game-context component and the profile record.
 */
#include "game/monetization/daily_bonus/daily_bonus_serializer.hpp"

#include "game/shell/api/game_contexts.hpp"

namespace game {

std::shared_ptr<DailyBonusData> DailyBonusSerializer::DoSerialize() {
    auto record = std::make_shared<DailyBonusData>();
    if (const auto* progress = _game.Get<CDailyBonusProgress>()) {
        record->LastReceivedDay = progress->LastReceivedDay;
        record->LastReceivedTime = progress->LastReceivedTime;
    }
    return record;
}

void DailyBonusSerializer::DoDeserialize(const DailyBonusData& record) {
    // A record of zeros yields a component with day 0 and tick 0, from which the controller
    // computes day 0 + 1 = 1, as with no component.
    auto& progress = _game.Add<CDailyBonusProgress>(true);
    progress.LastReceivedDay = record.LastReceivedDay;
    progress.LastReceivedTime = record.LastReceivedTime;
    _game.CommitChanges<CDailyBonusProgress>();
}

} // namespace game
