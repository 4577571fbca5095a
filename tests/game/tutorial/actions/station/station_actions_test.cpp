/*
 * Runs the tutorial's station actions against a small mission with one bench that makes roses, and
 * checks who holds what afterwards. Each test fills in a node, turns it into an action with Make()
 * and executes it, then advances frames where the outcome needs time. Results are read from the
 * entities: held items, the states of group and player, and CAwaitingStation, which marks a player
 * who is waiting. Bad ids are expected to be logged, while a missing player or an abandoned
 * mission ends in a faulted task.
 */
#include "../mission_actions_fixture.hpp"
#include "game/tutorial/actions/station/station_actions.hpp"

#include <gtest/gtest.h>

namespace tutorial_actions_test {
namespace {

using namespace game;
using app::DbEntityId;

class StationActionsTest : public MissionActionsTest {
protected:
    // The bench and the items in use are set up before Start(); tests that need more stations add
    // them afterwards.
    StationActionsTest() {
        bench = &Station("bench_1", "Benches", {Recipe(*rose, {}, 1.f)});
        UseItems({rose});
        Start();
    }
    // The action is built anew on each call. With wait set, its task lasts until the player has
    // the item; otherwise it completes as soon as production has begun.
    std::shared_ptr<ITutorialAction> Produce(bool wait, float timer = 1.f) {
        ProduceItemTutorialNode node;
        node._stationId = DbEntityId("bench_1");
        node._item = DbEntityId("rose");
        node._timer = timer;
        node._waitForResult = wait;
        return Make(node);
    }

    std::shared_ptr<ItemRuntimeModel> rose = Item("rose");
    ecs::Entity* bench = nullptr;
};

TEST_F(StationActionsTest, ProducingWithoutWaitingLeavesGroupAndPlayerIdleWhileTheCountdownRuns) {
    auto task = Produce(false)->ExecuteAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(StateOf("Benches"), State::Idle);
    EXPECT_EQ(player->Get<CState>(State::None), State::Idle);
    // 1.5 seconds outlast the default timer of 1, so the rose is ready, and with nobody waiting it
    // stays on the bench.
    Frames(1.5f);
    EXPECT_EQ(Held(*bench), std::vector<std::string>{"rose"});
    EXPECT_TRUE(Held(*player).empty());
}

TEST_F(StationActionsTest, ProducingAndWaitingHandsTheItemOverAndStopsThePlayerWaiting) {
    auto task = Produce(true)->ExecuteAsync();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(player->Has<CAwaitingStation>());
    // Stops at the first frame after completion, or after 30 frames, so a wait that does not end
    // fails the assertion below instead of hanging.
    for (int i = 0; i < 30 && !task.IsCompleted(); ++i)
        Frame();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Held(*player), std::vector<std::string>{"rose"});
    EXPECT_FALSE(player->Has<CAwaitingStation>());
    EXPECT_EQ(StateOf("Benches"), State::Idle);
}

TEST_F(StationActionsTest, AnItemAlreadyOnTheStationIsHandedOverAtOnce) {
    Hold(*bench, *rose);
    // No frame is run, so with a timer of 30 the task can be complete only because the rose
    // already on the bench was handed over.
    auto task = Produce(true, 30.f)->ExecuteAsync();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Held(*player), std::vector<std::string>{"rose"});
}

TEST_F(StationActionsTest, AWaitForAnItemFailsWhenItsMissionIsLeft) {
    // The timer of 30 cannot run out within the two frames of this test, which leaves the end of
    // the mission as the cause of the fault.
    auto task = Produce(true, 30.f)->ExecuteAsync();
    Frame();
    missions.Set(false);
    Frame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), runtime::InvalidOperationException);
}

TEST_F(StationActionsTest, AWaitStartedWhileTheMissionIsEnteredSurvivesItsStart) {
    // The mission has not started when the wait begins. The change to started must not be taken
    // for leaving the mission, which is what makes the wait fail in the test above.
    missions.started = false;
    auto task = Produce(true)->ExecuteAsync();
    missions.Set(true);
    for (int i = 0; i < 30 && !task.IsCompleted(); ++i)
        Frame();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(StationActionsTest, WateringEndsOneRealSecondAfterItsTimeAlsoWithTheGamePausedAndFreesThePlayer) {
    auto can = std::make_shared<ItemRuntimeModel>(
        DbEntityId("watering_can"), false, 1.0, DbEntityId("WateringCan"), std::vector<DbEntityId>{}, "Can");
    Station("pot_1", "Pot1",
            {std::make_shared<WateringPlantsActionRuntimeModel>(0, can.get(), true, false, 1.f)}, 10.f);
    WaterPlantsActionNode node;
    node._groupId = DbEntityId("Pot1");
    node._timer = 3.f;
    auto task = Make(node)->ExecuteAsync();
    EXPECT_TRUE(player->Has<CAwaitingStation>());
    // The limit is the timer of 3 plus one second. 3.9 seconds stay below 4, and the further 0.2
    // bring the total to 4.1; the last argument of 0 keeps game time still, so the action has to
    // count real time.
    Frames(3.9f, 0.1f, 0.f);
    EXPECT_FALSE(task.IsCompleted());
    Frames(0.2f, 0.1f, 0.f);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // With the game paused the watering has not finished; the player must not stay waiting for it.
    EXPECT_FALSE(player->Has<CAwaitingStation>());
    EXPECT_EQ(player->Get<CState>(State::None), State::Idle);
    EXPECT_EQ(StateOf("Pot1"), State::Idle);
}

TEST_F(StationActionsTest, AnUnknownStationOrGroupIsLoggedAndChangesNothing) {
    struct Case {
        const char* name;
        std::shared_ptr<ITutorialAction> action;
        const char* logged;
    };
    ProduceItemTutorialNode produce;
    produce._stationId = DbEntityId("nowhere");
    produce._item = DbEntityId("rose");
    CollectItemActionNode collect;
    collect._stationId = DbEntityId("nowhere");
    TransferItemActionNode transfer;
    transfer._stationId = DbEntityId("nowhere");
    WaterPlantsActionNode water;
    water._groupId = DbEntityId("nowhere");
    // The texts must match what is logged to the letter: collect has no colon after "id", and
    // water has two spaces before "group".
    const std::vector<Case> cases{
        {"produce", Make(produce), "Failed to locate a station with id: nowhere"},
        {"collect", Make(collect), "Failed to locate a station with id nowhere"},
        {"transfer", Make(transfer), "Failed to locate a station with id: nowhere"},
        {"water", Make(water), "Failed to locate a  group containing a station with id: nowhere"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Produce and transfer log the same text, so without clearing, the message of the first
        // could satisfy the check of the third.
        log.Clear();
        auto task = test.action->ExecuteAsync();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, test.logged));
        EXPECT_FALSE(player->Has<CAwaitingStation>());
        EXPECT_TRUE(Held(*player).empty());
    }
}

TEST_F(StationActionsTest, CollectingHandsTheReadyProductToThePlayer) {
    // Production without waiting leaves the finished rose on the bench, which is the state that
    // collecting needs.
    ASSERT_TRUE(Produce(false)->ExecuteAsync().IsCompletedSuccessfully());
    Frames(1.5f);
    ASSERT_EQ(Held(*bench), std::vector<std::string>{"rose"});
    CollectItemActionNode node;
    node._stationId = DbEntityId("bench_1");
    EXPECT_TRUE(Make(node)->ExecuteAsync().IsCompletedSuccessfully());
    EXPECT_EQ(Held(*player), std::vector<std::string>{"rose"});
}

TEST_F(StationActionsTest, RemovingMarksOnlyTheFirstItemOfThatKind) {
    ecs::Entity& first = Hold(*bench, *rose);
    ecs::Entity& second = Hold(*player, *rose);
    RemoveItemWithIdNode node;
    node._item = DbEntityId("rose");
    EXPECT_TRUE(Make(node)->ExecuteAsync().IsCompletedSuccessfully());
    // Exactly one of the two may be marked. Which one is left open, so the test does not depend on
    // the order in which the entities are visited.
    EXPECT_NE(first.Has<CRemoveItem>(), second.Has<CRemoveItem>());
}

TEST_F(StationActionsTest, WithoutAPlayerTheActionsThatNeedOneFail) {
    player->Destroy();
    CollectItemActionNode collect;
    collect._stationId = DbEntityId("bench_1");
    TransferItemActionNode transfer;
    transfer._stationId = DbEntityId("bench_1");
    // Even producing without a wait needs the player. The failure is kept in the task and is
    // thrown when Result() is read.
    for (auto action : {Make(collect), Make(transfer), Produce(false)}) {
        auto task = action->ExecuteAsync();
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), runtime::InvalidOperationException);
    }
}

} // namespace
} // namespace tutorial_actions_test
