/*
 * Records the running mission in the game context and settles its outcome. A start writes the info
 * and analytics components and, where saving is allowed, stores them before raising the start
 * event. Completion copies both out, removes them, sends the report, then either pays and moves
 * the index or charges a life, and saves. A mission left running is closed through the same path
 * as a lost one, so it can cost a life too.
 */
#include "game/location/play/active_mission_controller.hpp"

#include "app/persistence/serialization_service.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_enums.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/save_components.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace game {

namespace {

// Turns a missing mission into an exception that names the location, so callers may use the
// reference without a null check.
const MissionModel& CurrentMission(const ILocationsService& locations) {
    const MissionModel* mission = locations.GetCurrentMission();
    if (!mission)
        throw runtime::InvalidOperationException("No current mission in location '" + locations.LocationId() +
                                                 "'");
    return *mission;
}

/// The earned amount truncated toward zero into the 32-bit range.
std::int32_t WholeSoft(double earned) {
    // NaN passes through `std::clamp` unchanged, and casting it to an integer is undefined, so it
    // counts as nothing earned.
    if (std::isnan(earned))
        return 0;
    // Both limits are exact as doubles, so the cast stays in range: 12.9 gives 12, -3.7 gives -3
    // and 3e9 gives 2147483647.
    const double clamped = std::clamp(earned, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(clamped);
}

} // namespace

// The info component marks a mission as still running; without it nothing is charged, reported or
// saved.
runtime::Task<> ActiveMissionController::FailActiveMissionAsync() {
    if (!_game.Has<CActiveMissionInfo>())
        co_return;
    (void)co_await MissionCompletedAsync(EndLevelResult::Failed);
}

runtime::Task<> ActiveMissionController::MissionStartedAsync() {
    // Having no current mission is accepted here and recorded as a default id, whereas completion
    // throws in that case.
    const MissionModel* mission = _locations.GetCurrentMission();
    const app::DbEntityId missionId = mission ? mission->_id : app::DbEntityId();

    auto& info = _game.Add<CActiveMissionInfo>(true);
    // Completion counts on from this stored index, not from whatever the current one is by then.
    info.MissionIndex = _game.Get<CCurrentMissionIndex>(0);
    info.MissionId = missionId;
    info.StartTime = _clock.UtcNow().Ticks();
    // Sampled at the start, so a booster that runs out during the mission still spares the life on
    // a loss.
    info.HasInfinityLives = _game.Has<CInfinityLivesBooster>();
    _game.CommitChanges<CActiveMissionInfo>();

    auto& analytics = _game.Add<CActiveMissionAnalytics>(true);
    analytics.LocationId = app::DbEntityId(_locations.LocationId());
    analytics.IsInfinityLevel = _locations.IsOnInfinityMission();
    _game.CommitChanges<CActiveMissionAnalytics>();

    if (_game.Has<CEcsSerialization>())
        _serialization.Serialize();
    // Raised after the components are committed, so handlers find the new mission already
    // recorded.
    MissionStarted.Raise(missionId);
    return runtime::Task<>::CompletedTask();
}

runtime::Task<std::shared_ptr<EndMissionInfo>>
ActiveMissionController::MissionCompletedAsync(EndLevelResult levelResult) {
    // Copies, because the values are needed after the components are removed below.
    std::optional<CActiveMissionInfo> info;
    std::optional<CActiveMissionAnalytics> analytics;
    if (auto* present = _game.Get<CActiveMissionInfo>())
        info = *present;
    if (auto* present = _game.Get<CActiveMissionAnalytics>())
        analytics = *present;
    // Removed before the first await: while the life payment waits, `FailActiveMissionAsync` finds
    // no mission and cannot charge for it again.
    _game.Remove<CActiveMissionAnalytics>();
    _game.Remove<CActiveMissionInfo>();

    // With nothing recorded the mission is the current one: its index must not fall back to the start.
    const std::int32_t recordedIndex = info ? info->MissionIndex : _game.Get<CCurrentMissionIndex>(0);
    // The report needs both components; without them it is skipped, but the payout or the life
    // charge still follows.
    if (info && analytics) {
        MissionCompleteData data;
        data.MissionId = info->MissionId;
        data.LocationId = analytics->LocationId;
        data.MissionIndex = recordedIndex;
        data.IsWin = levelResult == EndLevelResult::Completed;
        data.IsInfiniteLevel = analytics->IsInfinityLevel;
        data.IsPaidContinuation = _mission.Has<CMissionContinuationPaid>();
        // A handler that throws must not cost the player the payout, so the error is only logged.
        try {
            ReportMissionCompleted.Raise(data);
        } catch (const std::exception& e) {
            runtime::Log::Error(std::string("The mission report failed: ") + e.what());
        }
    }

    if (levelResult != EndLevelResult::Completed && levelResult != EndLevelResult::Failed)
        throw runtime::ArgumentOutOfRangeException(
            "levelResult", "Unknown EndLevelResult " + std::to_string(static_cast<int>(levelResult)));
    // Fetched before the settlement, so a missing mission throws before currency, index or lives
    // change.
    const MissionModel& mission = CurrentMission(_locations);
    std::shared_ptr<EndMissionInfo> result;
    if (levelResult == EndLevelResult::Completed) {
        // A missing boost reads as 0 and is raised to 1. Only the base is truncated, not the
        // product: 121.9 earned with a boost of 1.5 pays 121 x 1.5 = 181.5.
        const float factor = std::max(1.0f, _mission.Get<CMissionIncomeBoost>(0.0f));
        const std::int32_t base = WholeSoft(_mission.Get<CMissionSoftCurrency>(0.0));
        const float paid = factor * static_cast<float>(base);
        if (paid > 0) {
            // The mission's sum is cleared before the credit, so it cannot be paid out a second
            // time.
            _mission.Set<CMissionSoftCurrency>(0.0);
            CGameResourcesExtensions::Change(_game, GameResourceId::SoftCurrency, static_cast<double>(paid));
        }
        _game.Set<CCurrentMissionIndex>(recordedIndex + 1);
        result = std::make_shared<EndMissionInfo>(static_cast<double>(paid), mission);
    } else {
        const auto& exempt = _config.MissionsNotSpendingLives;
        // Without recorded info the loss is never exempt, even for a mission on the list.
        const bool isExempt = info && (info->HasInfinityLives || std::find(exempt.begin(), exempt.end(),
                                                                           info->MissionId) != exempt.end());
        if (!isExempt) {
            auto life = std::make_shared<PlayerLivesPrice>(1);
            // A player with no life left loses without a charge, and the result is still returned.
            if (_finance.IsEnough(*life))
                co_await _finance.ProcessAsync(std::static_pointer_cast<IPrice>(life));
        }
        result = std::make_shared<EndMissionInfo>(0.0, mission);
    }
    _serialization.Serialize();
    co_return result;
}

} // namespace game
