/*
 * Runs the mission-state actions against a live mission: timers, the wait for customers, opening
 * and closing counters, pausing and winning. The tests set fields on a node, let Make build and
 * inject its action, and read the outcome from components in the mission or from the returned
 * task. No frames are stepped: most actions finish inside ExecuteAsync, and the customer wait
 * moves on as CAwaitingService is added. That wait counts from its own start, so customers meant
 * to count must arrive after ExecuteAsync.
 */
#include "../mission_actions_fixture.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/tutorial/actions/mission_state/mission_state_actions.hpp"

#include <gtest/gtest.h>

namespace tutorial_actions_test {
namespace {

using namespace game;
using app::DbEntityId;

class MissionStateActionsTest : public MissionActionsTest {
protected:
    // ASSERT_TRUE leaves only this helper when it fails, so the calling test goes on. Success is
    // read straight from the returned task, so the action must finish within the call.
    template <typename TNode>
    void Run(const TNode& node) {
        ASSERT_TRUE(Make(node)->ExecuteAsync().IsCompletedSuccessfully());
    }
    std::shared_ptr<ITutorialAction> AwaitClients(int count) {
        AwaitClientsTutorialNode node;
        node._clientCount = count;
        return Make(node);
    }
    void Arrive(ecs::Entity& counter) { counter.Set<CAwaitingService>(StationAwaitInfo()); }
    void Leave(ecs::Entity& counter) { counter.Remove<CAwaitingService>(); }
};

TEST_F(MissionStateActionsTest, PatienceIsRefilledOrSetAndAnUnknownGroupFails) {
    Station("counter_1", "Counter1", {Customer()});
    CTimerEntityExtensions::Add<CTimeoutTimer>(GroupOf("Counter1"), 3.f, 20.f, std::nullopt);
    SetTimersTutorialActionNode node;
    node._groupId = DbEntityId("Counter1");
    // The timer starts at 3 of 20, so a plain node refills it to 20; with _isCustomTimer set,
    // _timer wins and gives 7.
    Run(node);
    EXPECT_FLOAT_EQ(GroupOf("Counter1").Get<CTimeoutTimer>()->Current, 20.f);
    node._isCustomTimer = true;
    node._timer = 7.f;
    Run(node);
    EXPECT_FLOAT_EQ(GroupOf("Counter1").Get<CTimeoutTimer>()->Current, 7.f);

    node._groupId = DbEntityId("Counter9");
    // An unknown group faults the task instead of throwing from ExecuteAsync; Result then
    // rethrows, and the handler checks the text.
    auto task = Make(node)->ExecuteAsync();
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
    } catch (const runtime::Exception& e) {
        EXPECT_STREQ(e.what(), "No group with id: Counter9");
    }
}

TEST_F(MissionStateActionsTest, WaitingForCustomersCountsOnlyNewArrivalsAndStartsAfreshEachRun) {
    ecs::Entity& a = Station("counter_1", "Counter1", {Customer()});
    ecs::Entity& b = Station("counter_2", "Counter2", {Customer()});
    Arrive(a); // already waiting: does not count
    auto action = AwaitClients(2);
    auto run = action->ExecuteAsync();
    Leave(a);
    Arrive(a); // came back: counts again
    EXPECT_FALSE(run.IsCompleted());
    Arrive(b);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The run is over, so this arrival leaves the counter at 2. The next ExecuteAsync on the same
    // action sets it back to 0, and one arrival of two is not enough.
    Leave(b);
    Arrive(b);
    EXPECT_EQ(static_cast<AwaitClientsTutorialAction&>(*action).ClientCounter(), 2);

    auto again = action->ExecuteAsync();
    EXPECT_EQ(static_cast<AwaitClientsTutorialAction&>(*action).ClientCounter(), 0);
    Leave(a);
    Arrive(a);
    EXPECT_FALSE(again.IsCompleted());
}

TEST_F(MissionStateActionsTest, ACountOfZeroOrOneEndsAtTheFirstCustomer) {
    ecs::Entity& a = Station("counter_1", "Counter1", {Customer()});
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        auto action = AwaitClients(count);
        auto run = action->ExecuteAsync();
        // The count is compared only when someone arrives, so even 0 does not finish at the start.
        EXPECT_FALSE(run.IsCompleted());
        Arrive(a);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        // Frees the counter for the second round, where Arrive has to be a new arrival again.
        Leave(a);
    }
}

TEST_F(MissionStateActionsTest, WaitingForCustomersFailsWhenTheMissionIsLeftAndIsCancelledByDisposal) {
    Station("counter_1", "Counter1", {Customer()});
    auto first = AwaitClients(1);
    auto left = first->ExecuteAsync();
    missions.Set(false);
    ASSERT_TRUE(left.IsFaulted());
    EXPECT_THROW(left.Result(), runtime::InvalidOperationException);

    missions.Set(true);
    auto action = AwaitClients(1);
    auto disposed = action->ExecuteAsync();
    dynamic_cast<runtime::di::IDisposable&>(*action).Dispose();
    EXPECT_TRUE(disposed.IsCanceled());
    // No listener may remain, neither from the disposed run nor from the one that failed before
    // it.
    EXPECT_EQ(Mission().AllOf<CAwaitingService>().OnEntityAdded.Count(), 0u);
}

TEST_F(MissionStateActionsTest, CountersOpenOrCloseWhateverTheMissionDid) {
    Station("counter_1", "Counter1", {Customer()});
    Station("counter_2", "Counter2", {Customer()});
    GroupOf("Counter2").Set<CState>(State::Disabled);
    CustomerStateActionNode node;
    node._enabled = true;
    Run(node);
    for (ecs::Entity* counter : Mission().AllOf<CCustomer>().ToArray())
        EXPECT_EQ(counter->Get<CState>(State::None), State::Complete);
    node._enabled = false;
    Run(node);
    for (ecs::Entity* counter : Mission().AllOf<CCustomer>().ToArray())
        EXPECT_EQ(counter->Get<CState>(State::None), State::Disabled);
}

TEST_F(MissionStateActionsTest, PausingAndTheTimeLimitSwitchInteractAsDesigned) {
    ecs::Entity& limit = Mission().CreateEntity();
    limit.Add<CMissionTimeLimit>();
    CTimerEntityExtensions::Add<CTimeoutTimer>(limit, 60.f, std::nullopt);
    Station("counter_1", "Counter1", {Customer()});
    ecs::Entity& patience = GroupOf("Counter1");
    CTimerEntityExtensions::Add<CTimeoutTimer>(patience, 20.f, std::nullopt);
    PauseGameActionNode pause;
    PauseGameActionNode unpause;
    pause._isPaused = true;
    MissionTimerActiveNode freezeLimit;

    Run(pause);
    EXPECT_TRUE(limit.Has<CTimerPaused>());
    EXPECT_TRUE(patience.Has<CTimerPaused>());
    Run(unpause);
    EXPECT_FALSE(limit.Has<CTimerPaused>());
    EXPECT_FALSE(patience.Has<CTimerPaused>());

    // Freezing only the limit, then pausing and unpausing everything, leaves the limit running.
    Run(freezeLimit);
    EXPECT_TRUE(limit.Has<CTimerPaused>());
    EXPECT_FALSE(patience.Has<CTimerPaused>());
    Run(pause);
    // The pause is a single mark with no record of who set it, so unpausing also takes away the
    // one the freeze had put there.
    Run(unpause);
    EXPECT_FALSE(limit.Has<CTimerPaused>());

    MissionTimerActiveNode releaseLimit;
    releaseLimit._isActive = true;
    Run(freezeLimit);
    Run(releaseLimit);
    EXPECT_FALSE(limit.Has<CTimerPaused>());
}

TEST_F(MissionStateActionsTest, WinningLeavesNoGoalToCompleteOrToEnd) {
    Mission().Set<CQuestsLeftToCompleteMission>(3);
    Run(WinMissionNode());
    // Has is checked beside the value, so a missing component is not taken for a zero. The second
    // counter is not set up by this test, so the win has to leave it behind itself.
    EXPECT_TRUE(Mission().Has<CQuestsLeftToCompleteMission>());
    EXPECT_EQ(Mission().GetInt<CQuestsLeftToCompleteMission>(), 0);
    EXPECT_TRUE(Mission().Has<CQuestsLeftToEndMission>());
    EXPECT_EQ(Mission().GetInt<CQuestsLeftToEndMission>(), 0);
}

} // namespace
} // namespace tutorial_actions_test
