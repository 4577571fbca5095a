/*
 * Decides whether a daily gift is due and, if so, runs its claim as one coroutine. The due day
 * comes from the display tag, the mission number, the clock and the last claim kept in the game
 * context. The claim then waits for the popup to close, credits the reward, records the day and
 * time, and lastly lets the reward's notice appear.
 */
#include "game/monetization/daily_bonus/daily_bonus_controller.hpp"

#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/location/api/location_components.hpp"
#include "game/monetization/daily_bonus/daily_bonus_data.hpp"
#include "game/monetization/daily_bonus/daily_bonus_screen.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/logic_config.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "runtime/time/time_span.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>

namespace game {

namespace {

// Whole days by integer division, so dates are compared rather than elapsed hours: 23:59 and 00:01
// are two minutes apart yet differ by one.
std::int64_t DayOf(std::int64_t ticks) {
    return ticks / runtime::TimeSpan::TicksPerDay;
}

bool TagEnabled(GameContext& game, const DisplayTag& tag) {
    const auto* tags = game.Get<CDisplayTagsEnabled>();
    return tags && std::find(tags->Value.begin(), tags->Value.end(), tag) != tags->Value.end();
}

} // namespace

DailyBonusController::DailyBonusController(GameContext& game, IGameData& data, engine::ITrustedClock& clock,
                                           ui::IScreenManager& screens,
                                           std::shared_ptr<IFinanceProcessor> finance,
                                           std::shared_ptr<IRewardNoticeController> notices,
                                           runtime::TaskScope& tasks)
    : _s{game, data, clock, screens, std::move(finance), std::move(notices), tasks} {}

std::optional<int> DailyBonusController::DueDayNumber() {
    if (!TagEnabled(_s.Game, DisplayTag::DailyBonus))
        return std::nullopt;
    // The stored index is 0-based: index 4 is mission 5, which passes a configured minimum of 5,
    // while index 3 does not.
    const int missionNumber = _s.Game.GetInt<CCurrentMissionIndex>() + 1;
    if (missionNumber < _s.Data.Get<LogicConfig>(app::DbEntityId::Single).DailyBonusMissionNumber)
        return std::nullopt;
    const auto* progress = _s.Game.Get<CDailyBonusProgress>();
    if (!progress)
        return 1;
    // Less-or-equal also refuses a clock that reads earlier than the last claim.
    if (DayOf(_s.Clock.UtcNow().Ticks()) <= DayOf(progress->LastReceivedTime))
        return std::nullopt;
    const int day = progress->LastReceivedDay + 1;
    // Wraps to the start after the last row: with 7 rows, a last day of 7 gives 8, which becomes
    // 1.
    return day > static_cast<int>(_s.Data.All<DailyBonusModel>().Count()) ? 1 : day;
}

runtime::Task<> DailyBonusController::TryShowDailyBonusAsync() {
    const auto day = DueDayNumber();
    if (!day)
        return runtime::Task<>::CompletedTask();
    return ClaimAsync(shared_from_this(), *day);
}

runtime::Task<> DailyBonusController::ClaimAsync(std::shared_ptr<DailyBonusController> self, int dayNumber) {
    // Taken before the first suspension and tested after each later one that precedes a write, so
    // that an ended scope leaves the game context alone.
    const runtime::CancellationToken ended = self->_s.Tasks.Token();
    // The screen takes a 0-based index: day 3 is passed as 2.
    co_await ui::ScreenManagerExtensions::ShowAndWaitAsync<DailyBonusScreen, DailyBonusScreen::Args>(
        self->_s.Screens, std::make_shared<DailyBonusScreen::Args>(dayNumber - 1));
    if (ended.IsCancellationRequested())
        co_return;

    std::shared_ptr<IReward> reward;
    std::exception_ptr failure;
    try {
        reward = self->_s.Data.Get<DailyBonusModel>(DailyBonusModel::FromNumber(dayNumber)).Reward;
        co_await self->_s.Finance->ProcessAsync(reward, RewardViewData(RewardViewOptions::DisableNotify));
    } catch (...) {
        failure = std::current_exception();
    }
    if (ended.IsCancellationRequested())
        co_return;
    // The claim goes with the credit, before any popup can give a save point the one without the other.
    auto& progress = self->_s.Game.Add<CDailyBonusProgress>(true);
    progress.LastReceivedDay = dayNumber;
    progress.LastReceivedTime = self->_s.Clock.UtcNow().Ticks();
    self->_s.Game.CommitChanges<CDailyBonusProgress>();
    if (failure)
        std::rethrow_exception(failure);

    // The credit above ran with notices disabled, so the reward is announced here, once the claim
    // is committed.
    if (self->_s.Notices->CanNotify(reward.get()))
        co_await self->_s.Notices->NotifyAsync(RewardNotify(reward, std::nullopt));
}

} // namespace game
