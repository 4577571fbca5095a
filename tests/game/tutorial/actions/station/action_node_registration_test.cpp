/*
 * Checks that station and mission action nodes can be found in the type registry by full name and
 * filled from JSON. One test looks up names and compares each type with the action node base; the
 * other populates two nodes and reads their members back. No action is created or run.
 */
#include "../../tutorial_fixture.hpp"
#include "game/tutorial/actions/mission_state/mission_state_actions.hpp"
#include "game/tutorial/actions/station/station_actions.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/json/text.hpp"

#include <gtest/gtest.h>

namespace tutorial_test {
namespace {

using namespace game;

class ActionNodeRegistrationTest : public TutorialTest {};

TEST_F(ActionNodeRegistrationTest, EveryStationAndMissionNodeIsKnownByNameAsAnActionNode) {
    const auto& actionNode = registry->Get<TutorialActionNode>();
    for (const char* name : {"ProduceItemTutorialNode", "WaterPlantsActionNode", "CollectItemActionNode",
                             "TransferItemActionNode", "RemoveItemWithIdNode", "SetTimersTutorialActionNode",
                             "AwaitClientsTutorialNode", "CustomerStateActionNode", "PauseGameActionNode",
                             "MissionTimerActiveNode", "WinMissionNode"}) {
        // Puts the node's name into the failure message, since the checks in the loop are the same
        // for each entry.
        SCOPED_TRACE(name);
        const runtime::TypeInfo* type = registry->FindByName(std::string("Game.Tutorial.Actions.") + name);
        // Guards the dereference below. It also leaves the test, so names after the first unknown
        // one are not checked in that run.
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(type->IsAssignableTo(actionNode));
    }
}

TEST_F(ActionNodeRegistrationTest, DesignerFieldsAreReadUnderTheirOwnNames) {
    runtime::json::JsonSerializer serializer;
    ProduceItemTutorialNode produce;
    // The keys keep the members' leading underscore, and ids are written as plain strings.
    serializer.Populate(runtime::json::Parse(R"({"_stationId": "bench_1", "_timer": 2.5, "_item": "rose",
                                                 "_waitForResult": true})"),
                        produce);
    EXPECT_EQ(produce._stationId.ToString(), "bench_1");
    EXPECT_FLOAT_EQ(produce._timer, 2.5f);
    EXPECT_EQ(produce._item.ToString(), "rose");
    EXPECT_TRUE(produce._waitForResult);

    SetTimersTutorialActionNode timers;
    // The timer is given as the integer 4 and must still arrive in the float field.
    serializer.Populate(
        runtime::json::Parse(R"({"_isCustomTimer": true, "_timer": 4, "_groupId": "Counter1"})"), timers);
    EXPECT_TRUE(timers._isCustomTimer);
    EXPECT_FLOAT_EQ(timers._timer, 4.f);
    EXPECT_EQ(timers._groupId.ToString(), "Counter1");
}

} // namespace
} // namespace tutorial_test
