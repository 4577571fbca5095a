/*
 * Runs recipes on stations through the play loop. A test places its stations, calls Start, taps to
 * hand over inputs or collect a product, and lets production and expiry times pass with Run. What
 * counts afterwards is what the station and the player hold, the group's state and the spoiled
 * count.
 */
#include "../interaction/interaction_fixture.hpp"

#include <gtest/gtest.h>

namespace mission_test {
namespace {

using namespace game;

TEST_F(PlayTest, ARecipeTakesEachOfItsInputsOnce) {
    auto rose = Item("rose");
    auto bouquet = Item("bouquet");
    // The rose is listed twice, so the recipe needs two of them; the list is not reduced to
    // distinct items.
    ecs::Entity& bench = Station("bench_1", "Benches", {Recipe(*bouquet, {rose.get(), rose.get()}, 1.f)});
    Start();
    Hold(*player, *rose);

    Tap(bench);
    // One of the two roses has been delivered, so exactly one is still missing and production has
    // not begun.
    EXPECT_EQ(Action(bench).Get<CMissingItems>(ItemList{}), ItemList{rose.get()});
    EXPECT_TRUE(Held(*player).empty()); // the first rose is in and used up
    EXPECT_EQ(StateOf("Benches"), State::Idle);

    Hold(*player, *rose);
    Hold(*player, *rose);
    Tap(bench);
    EXPECT_EQ(Held(*player), std::vector<std::string>{"rose"}); // one rose left over
    EXPECT_EQ(StateOf("Benches"), State::Busy);
    Run(1.2f);
    EXPECT_EQ(Held(bench), std::vector<std::string>{"bouquet"});
}

TEST_F(PlayTest, AProductLeftTooLongSpoilsAndCountsOnceButNotWhenCollectedInTime) {
    auto rose = Item("rose");
    auto wilted = Item("wilted");
    // Both stations have the same recipe, 1 second to make and 3 to spoil, so collecting in time
    // is the only difference between them.
    ecs::Entity& left = Station("press_1", "Left", {Recipe(*rose, {}, 1.f, false, 3.f, wilted.get())});
    ecs::Entity& taken = Station("press_2", "Taken", {Recipe(*rose, {}, 1.f, false, 3.f, wilted.get())});
    Start();
    Tap(left);
    Tap(taken);
    Run(1.5f);
    ASSERT_EQ(Held(taken), std::vector<std::string>{"rose"});
    EXPECT_TRUE(GroupOf("Taken").Has<CItemExpiring>()); // its spoiling has begun
    Tap(taken);
    ASSERT_EQ(Held(*player), std::vector<std::string>{"rose"});

    // This reaches 4.5 seconds after the taps, past the 1 + 3 at which the uncollected rose
    // spoils. The 5 seconds run later show that it is not counted again.
    Run(3.f);
    EXPECT_EQ(Held(left), std::vector<std::string>{"wilted"});
    EXPECT_EQ(StateOf("Left"), State::ReadyNonExclusive);
    EXPECT_EQ(Spoiled(), 1);
    Run(5.f);
    EXPECT_EQ(Spoiled(), 1);
    EXPECT_EQ(Held(*player), std::vector<std::string>{"rose"});
    EXPECT_TRUE(Held(taken).empty());

    Tap(left); // the spoiled item is collected like any product
    EXPECT_EQ(Sorted(Held(*player)), (std::vector<std::string>{"rose", "wilted"}));
    EXPECT_EQ(StateOf("Left"), State::Idle);
}

TEST_F(PlayTest, SomeProductsNeverSpoil) {
    auto rose = Item("rose");
    auto wilted = Item("wilted");
    struct Case {
        const char* name;
        std::optional<float> expiry;
        const ItemRuntimeModel* spoiled;
        bool autoWatering;
        bool logsError;
    };
    // Each row takes away one condition for spoiling. Only the missing spoiled item is expected to
    // log an error; the other cases are silent.
    const std::vector<Case> cases{
        {"no expiry time", std::nullopt, wilted.get(), false, false},
        {"an expiry time of 0", 0.f, wilted.get(), false, false},
        {"a negative expiry time", -1.f, wilted.get(), false, false},
        {"nothing to spoil into", 2.f, nullptr, false, true},
        {"made while the automatic watering is on", 2.f, wilted.get(), true, false},
    };
    int n = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The log is shared by all rounds, so it is cleared to keep an earlier round's error out
        // of this one's check.
        log.Clear();
        // Stations of earlier rounds stay in the mission, so every round needs a group and id of
        // its own.
        const std::string group = "Presses" + std::to_string(n);
        const std::string id = "press_" + std::to_string(n++);
        ecs::Entity& press =
            Station(id.c_str(), group.c_str(), {Recipe(*rose, {}, 1.f, false, test.expiry, test.spoiled)});
        Start();
        if (test.autoWatering)
            Mission().Add<CAutoWatering>();
        Tap(press);
        Mission().Remove<CAutoWatering>(); // ending the booster does not bring the spoiling back
        // Six seconds cover the 1 second of production and the longest expiry in the table, 2
        // seconds, with time to spare.
        Run(6.f);
        EXPECT_EQ(Held(press), std::vector<std::string>{"rose"});
        EXPECT_EQ(Spoiled(), 0);
        EXPECT_EQ(log.Contains(runtime::LogLevel::Error, "spoils into nothing"), test.logsError);
    }
}

TEST_F(PlayTest, AnEngagingRecipeKeepsThePlayerUntilItTakesTheProduct) {
    auto rose = Item("rose");
    auto wilted = Item("wilted");
    ecs::Entity& press = Station("press_1", "Presses", {Recipe(*rose, {}, 1.f, true, 2.f, wilted.get())});
    Start();
    factory.CreateTapEvent(scene.screenOffset, &press);
    // Production takes 1 second, so at this point the player is still held at the station.
    Run(0.5f);
    EXPECT_FALSE(PlayerFree());
    Run(1.f);
    EXPECT_EQ(Held(*player), std::vector<std::string>{"rose"});
    // The 2 second expiry would have run out by now. The rose went straight into the player's
    // hands and so does not spoil.
    Run(5.f);
    EXPECT_TRUE(PlayerFree());
    EXPECT_EQ(Spoiled(), 0);
    EXPECT_EQ(Held(*player), std::vector<std::string>{"rose"});
    EXPECT_EQ(StateOf("Presses"), State::Idle);
}

TEST_F(PlayTest, ANewWateringCanReplacesTheOldOneEvenInTheHands) {
    auto can = Item("watering_can");
    ecs::Entity& tap = Station("tap_1", "Taps", {Recipe(*can, {}, 1.f)});
    Start();
    Hold(*player, *can);
    Tap(tap);
    Run(1.2f);
    EXPECT_TRUE(Held(*player).empty());
    EXPECT_EQ(Held(tap), std::vector<std::string>{"watering_can"});
    // A single item is left in the whole mission, so the old can was destroyed and not just taken
    // from the hands.
    EXPECT_EQ(Mission().AllOf<CItem>().count(), 1);
}

} // namespace
} // namespace mission_test
