/*
 * Reads the mission's goal counters and hands the outcome to the controller. `CMissionFinished` is
 * set before each controller call, so later runs return at once while it stands. The two
 * continuation flags remember that an offer was made, which turns a second ending of the same kind
 * into a failure.
 */
#include "game/mission/flow/mission_end_system.hpp"

#include "ecs/group.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

MissionEndSystem::MissionEndSystem(MissionContext& mission, IPlayMissionController& controller,
                                   runtime::di::SignalBus& signals)
    : _mission(mission)
    , _controller(controller)
    , _signals(signals)
    , _payments(mission.AllOf<CCollectingPayment>()) {}

void MissionEndSystem::CollectAllPayments() {
    _payments.ToList(_buffer);
    if (_buffer.empty())
        return;
    // Set only when at least one bill is waiting; an empty list returns above.
    _mission.SetFlag<CDisplayWaitForMoneyFlight>(true);
    const auto counters = _buffer; // the handler leaves the group we walk
    // Handling one payment may change a later counter in the copy, so each is checked again before
    // its signal.
    for (ecs::Entity* counter : counters)
        if (counter->isEnabled() && counter->Has<CCollectingPayment>())
            _signals.Fire(OrderPaidSignal{counter});
}

void MissionEndSystem::Execute() {
    if (_mission.Has<CMissionFinished>())
        return;
    // With a limit of 10, seven served and three abandoned customers meet this. It can hold for
    // several runs, and those without waiting bills do nothing.
    if (_mission.GetInt<CServedCustomers>() + _mission.GetInt<CAbandonedCustomers>() ==
        _mission.GetInt<CCustomersLimit>())
        CollectAllPayments();

    // Tested ahead of the ending goals, so a mission that meets both in one run takes the failing
    // path.
    if (_mission.GetInt<CQuestsLeftToFailMission>() <= 0) {
        _mission.SetFlag<CMissionFinished>(true);
        if (_mission.Has<CVideoMissionContinuation>()) {
            (void)_controller.FailMissionAsync(); // in the mission's scope
        } else {
            _mission.SetFlag<CVideoMissionContinuation>(true);
            (void)_controller.VideoMissionContinuationAsync(); // in the mission's scope
        }
        return;
    }
    if (_mission.GetInt<CQuestsLeftToEndMission>() > 0)
        return;

    _mission.SetFlag<CMissionFinished>(true);
    // Collecting comes before the winning goals are read, so whatever the payment handlers change
    // by then counts towards the result.
    CollectAllPayments();
    if (_mission.GetInt<CQuestsLeftToCompleteMission>() <= 0) {
        (void)_controller.CompleteMissionAsync(); // in the mission's scope
    } else if (_mission.Has<CMissionPaidContinuation>()) {
        (void)_controller.FailMissionAsync(); // in the mission's scope
    } else {
        _mission.SetFlag<CMissionPaidContinuation>(true);
        (void)_controller.PaidMissionContinuationAsync(); // in the mission's scope
    }
}

} // namespace game
