/*
 * Plays a flower pot through its life by letting time pass in steps: watered in time, cut after
 * withering, or tapped with the wrong can. The fixture builds one station whose watering and
 * scrapping presets share a group with a 10 second life, then starts the mission. Each test puts a
 * can in the player's hands, taps the pot and reads the group's state, tags and timer.
 */
#include "../interaction/interaction_fixture.hpp"

#include <gtest/gtest.h>

namespace mission_test {
namespace {

using namespace game;

class PlantsTest : public PlayTest {
protected:
    // The can has a default initializer, so it already exists when this body passes can.get() to
    // the watering preset.
    PlantsTest() {
        auto& pot =
            Station("pot_1", "Pot1",
                    {std::make_shared<WateringPlantsActionRuntimeModel>(0, can.get(), true, false, 1.f),
                     std::make_shared<ScrapPlantsActionRuntimeModel>(1, true, true, 2.f, 3.f)},
                    10.f);
        this->pot = &pot;
        Start();
    }
    bool Armed() { return Action(*pot, 0).Has<CActionEnabled>() && Action(*pot, 1).Has<CActionEnabled>(); }
    // Without a timer the result is -1, so a check such as "more than 9" fails cleanly.
    float Life() {
        const auto* timer = GroupOf("Pot1").Get<CTimeoutTimer>();
        return timer ? timer->Current : -1.f;
    }

    std::shared_ptr<ItemRuntimeModel> can = std::make_shared<ItemRuntimeModel>(
        DbEntityId("watering_can"), false, 1.0, DbEntityId("WateringCan"), std::vector<DbEntityId>{}, "Can");
    ecs::Entity* pot = nullptr;
};

TEST_F(PlantsTest, WateringBeforeThePlantsWitherGivesThemAFullLifeAgain) {
    Run(6.f);
    Hold(*player, *can);
    factory.CreateTapEvent(scene.screenOffset, pot);
    Run(0.5f);
    EXPECT_EQ(StateOf("Pot1"), State::Busy);
    EXPECT_TRUE(GroupOf("Pot1").Has<CWateringPlants>());
    EXPECT_TRUE(Held(*player).empty()); // the can is used up
    Run(1.f);
    EXPECT_EQ(StateOf("Pot1"), State::Idle);
    EXPECT_FALSE(GroupOf("Pot1").Has<CWateringPlants>());
    // Without a new life about 2.5 of the 10 seconds would be left by now (10 - 6 - 0.5 - 1).
    EXPECT_GT(Life(), 9.f);
    EXPECT_TRUE(Armed());
    Run(0.3f);
    EXPECT_TRUE(PlayerFree());
    Run(5.f); // past the first life's end
    EXPECT_TRUE(Armed());
    EXPECT_EQ(Spoiled(), 0);
}

TEST_F(PlantsTest, AWitheredPotIsCutWithAnyCanThrownAwayAndGrowsAgain) {
    Run(10.2f);
    EXPECT_FALSE(Action(*pot, 0).Has<CActionEnabled>());
    EXPECT_FALSE(Action(*pot, 1).Has<CActionEnabled>());
    EXPECT_EQ(Spoiled(), 1);
    Run(3.f);
    EXPECT_EQ(Spoiled(), 1);

    Hold(*player, *can); // a withered pot is not watered, and the cut throws the can away
    factory.CreateTapEvent(scene.screenOffset, pot);
    Run(0.5f);
    EXPECT_EQ(StateOf("Pot1"), State::Busy);
    EXPECT_TRUE(GroupOf("Pot1").Has<CScrappingPlants>());
    EXPECT_TRUE(Held(*player).empty());
    EXPECT_FALSE(PlayerFree()); // it waits until the plants grow again
    // The cut takes 2 seconds and the regrowth 3. The player is released once the growing starts,
    // not when it ends.
    Run(2.f);
    EXPECT_EQ(StateOf("Pot1"), State::Ready);
    EXPECT_TRUE(GroupOf("Pot1").Has<CGrowingPlants>());
    Run(0.3f);
    EXPECT_TRUE(PlayerFree());
    Run(3.f);
    EXPECT_EQ(StateOf("Pot1"), State::Idle);
    EXPECT_FALSE(GroupOf("Pot1").Has<CGrowingPlants>());
    EXPECT_TRUE(Armed());
    EXPECT_GT(Life(), 9.f);
    EXPECT_EQ(Spoiled(), 1);
}

TEST_F(PlantsTest, OnlyThePresetsOwnCanWaters) {
    // This can has the same id but is another object, so the preset must match by address. The
    // refused can stays in the hands.
    auto otherCan = Item("watering_can");
    Hold(*player, *otherCan);
    Tap(*pot);
    EXPECT_EQ(StateOf("Pot1"), State::Idle);
    EXPECT_EQ(Held(*player), std::vector<std::string>{"watering_can"});
    EXPECT_FALSE(GroupOf("Pot1").Has<CWateringPlants>());
}

} // namespace
} // namespace mission_test
