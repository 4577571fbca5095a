/*
 * Nothing about gift progress is cached here: the bar, the next gift number and the grant pass
 * each start again from the location's gift rows and the current mission index, with the recorded
 * ids as the third input for the bar and the pass. The bar calculation picks the first gift not
 * yet passed and measures the distance from the gift before it. The pass walks the same rows under
 * a lock, credits what is due and extends the recorded ids, which the next bar calculation then
 * counts.
 */
#include "game/monetization/progress_rewards/progress_reward_controller.hpp"

#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/progress_rewards/progress_reward_data.hpp"
#include "game/monetization/progress_rewards/progress_reward_model.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <algorithm>

namespace game {

namespace {

/// The mission numbers of gift group `group`; an index past the end repeats the last gift.
std::vector<int> Thresholds(const std::vector<const ProgressRewardModel*>& rewards, std::size_t group) {
    // Group 0 covers rows 0 to 2, group 1 rows 3 to 5. With five gifts, group 1 takes indexes 3, 4
    // and 4 again, because 5 is clamped to the last row, so a bar with gifts has three numbers.
    std::vector<int> numbers;
    // Without this return, `size() - 1` would wrap around for an empty list and the clamp would
    // let an invalid index through.
    if (rewards.empty())
        return numbers;
    for (std::size_t j = 0; j < ProgressRewardController::DisplayCount; ++j) {
        const std::size_t index =
            std::min(group * ProgressRewardController::DisplayCount + j, rewards.size() - 1);
        numbers.push_back(rewards[index]->RewardBeforeMission);
    }
    return numbers;
}

bool Contains(const std::vector<app::DbEntityId>& ids, const app::DbEntityId& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// `_s` is filled by position, so the arguments must keep the field order of `Services`.
ProgressRewardController::ProgressRewardController(GameContext& game, IGameData& data,
                                                   ILocationsService& locations,
                                                   std::shared_ptr<IFinanceProcessor> finance,
                                                   std::shared_ptr<ITutorialController> tutorial,
                                                   std::shared_ptr<IRewardNoticeController> notices,
                                                   runtime::TaskScope& tasks)
    : _s{game, data, locations, std::move(finance), std::move(tutorial), std::move(notices), tasks} {}

ProgressRewardController::~ProgressRewardController() = default;

std::vector<const ProgressRewardModel*> ProgressRewardController::LocationRewards() const {
    std::vector<const ProgressRewardModel*> rewards;
    const std::string& location = _s.Locations.LocationId();
    for (const ProgressRewardModel* row : _s.Data.All<ProgressRewardModel>().Items())
        if (row->LocationId.Equals(location))
            rewards.push_back(row);
    return rewards;
}

// The component stores a zero-based index while gift rows use mission numbers from 1, so index 4
// becomes mission 5.
int ProgressRewardController::CurrentMissionNumber() {
    return _s.Game.GetInt<CCurrentMissionIndex>() + 1;
}

// Finds the gift the player is working towards and turns the missions done since the previous gift
// into a share of one third of the bar. The search takes the first match, so it depends on rows
// ascending by mission.
GiftProgress ProgressRewardController::CalcVisibilityProgress() {
    const auto rewards = LocationRewards();
    const auto* received = _s.Game.Get<CProgressRewardReceived>();
    const std::size_t receivedCount = received ? received->Value.size() : 0;
    // Compares counts, not ids. A location without gifts also ends here, since 0 equals 0, and
    // gets a full bar with no mission numbers.
    if (receivedCount == rewards.size())
        return {.PassedCount = DisplayCount, .Fill = 1, .MissionNumbers = {}};

    const int m = CurrentMissionNumber();
    if (m <= 1)
        return {.PassedCount = 0, .Fill = 0, .MissionNumbers = Thresholds(rewards, 0)};

    const auto next = std::find_if(rewards.begin(), rewards.end(),
                                   [m](const ProgressRewardModel* r) { return r->RewardBeforeMission >= m; });
    if (next == rewards.end())
        return {.PassedCount = DisplayCount, .Fill = 1, .MissionNumbers = Thresholds(rewards, 0)};

    // Each row before `i` is below `m` and row `i` is at or above it, so `done` is at least 1 and
    // the ratio lies above 0 and at most 1. With gifts at 5, 10 and 20 and mission 8, target is
    // 10, gap 5, done 3 and ratio 0.6.
    const auto i = static_cast<std::size_t>(next - rewards.begin());
    const int target = rewards[i]->RewardBeforeMission;
    const int gap = i == 0 ? target : target - rewards[i - 1]->RewardBeforeMission;
    const int done = std::max(0, m - (target - gap));
    const float ratio = gap > 0 ? static_cast<float>(done) / static_cast<float>(gap) : 0.0f;
    const int inGroup = static_cast<int>(i % DisplayCount);

    GiftProgress progress;
    // Standing exactly on the gift's mission counts it as passed: mission 10 in the example above
    // gives ratio 1 and PassedCount 2.
    progress.PassedCount = inGroup + (gap > 0 && ratio > 0.999f ? 1 : 0);
    // The factor is one third, so it has to change together with `DisplayCount`. For mission 8
    // above, (0.6 + 1) / 3 fills about 0.53 of the bar.
    progress.Fill = (ratio + static_cast<float>(inGroup)) * 0.33333334f;
    progress.MissionNumbers = Thresholds(rewards, i / DisplayCount);
    return progress;
}

// The comparison is strict, unlike the bar's: with gifts at 5 and 10, mission 5 returns 10
// although the bar still measures towards gift 5.
int ProgressRewardController::CalcNextRewardMissionIndex() {
    const int m = CurrentMissionNumber();
    for (const ProgressRewardModel* reward : LocationRewards())
        if (reward->RewardBeforeMission > m)
            return reward->RewardBeforeMission;
    return -1;
}

runtime::Task<> ProgressRewardController::ProcessRewardsAsync() {
    return _s.Tasks.Start(&PassAsync, shared_from_this());
}

// Static with `self` passed by value, so the coroutine's own shared pointer keeps the controller
// alive across each suspension.
runtime::Task<> ProgressRewardController::PassAsync(std::shared_ptr<ProgressRewardController> self) {
    const runtime::CancellationToken ended = self->_s.Tasks.Token();
    // Held until the coroutine returns, popups included. A pass that waited here reads the mission
    // number and the recorded ids only afterwards, so it sees what the previous pass granted.
    auto hold = co_await self->_lock.LockAsync();
    co_await self->_s.Tutorial->WaitForActiveStepFinishedAsync(ended);
    if (ended.IsCancellationRequested())
        co_return;

    const int m = self->CurrentMissionNumber();
    for (const ProgressRewardModel* gift : self->LocationRewards()) {
        // Skips instead of stopping, so the grants do not depend on the rows being sorted.
        if (gift->RewardBeforeMission > m)
            continue;
        // Looked up again for each gift, because the previous round has replaced the component's
        // list.
        const auto* received = self->_s.Game.Get<CProgressRewardReceived>();
        if (received && Contains(received->Value, gift->_id))
            continue;

        // Credit without the popup, record the id at once, and only then show the popup.
        co_await self->_s.Finance->ProcessAsync(gift->Reward,
                                                RewardViewData(RewardViewOptions::DisableNotify));
        if (ended.IsCancellationRequested())
            co_return;
        std::vector<app::DbEntityId> ids = received ? received->Value : std::vector<app::DbEntityId>{};
        ids.push_back(gift->_id);
        self->_s.Game.Set<CProgressRewardReceived>(ids);

        if (self->_s.Notices->CanNotify(gift->Reward.get()))
            co_await self->_s.Notices->NotifyAsync(RewardNotify(gift->Reward, std::nullopt));
        if (ended.IsCancellationRequested())
            co_return;
    }
}

} // namespace game
