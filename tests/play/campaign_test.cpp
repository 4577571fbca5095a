// The corner shop's campaign played by the test player from a new profile with no store and no
// video, by taps only. The short run: it wins the first two missions and buys upgrades from its
// earnings, and a player who taps nothing loses the first. The long runs (their own test entries on the
// optimised build) play all twenty missions with upgrades, without upgrades, and with some missions
// first tried by doing nothing, each mission's result in a table on the standard output.
#include "campaign_fixture.hpp"
#include "test_paths.hpp"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

class CampaignPlayTest : public play::CampaignFixture {
protected:
    CampaignPlayTest()
        : CampaignFixture({.firstId = 1000, .missions = 20}) {}
};

using CampaignLongTest = CampaignPlayTest;

// Not a check: the picture of a busy mission for the README, from a campaign with upgrades, taken
// when PETAL_SHOTS is set (PETAL_SHOTS=1 play_tests --gtest_filter='*ABusyMission*'), into shots/.
TEST_F(CampaignPlayTest, ABusyMissionForTheReadme) {
    if (!std::getenv("PETAL_SHOTS"))
        GTEST_SKIP() << "set PETAL_SHOTS=1 to take the picture";
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    const auto rows =
        Campaign({.shotMission = 14, .shotAfter = 42, .shotPath = (shots / "busy-mission.png").string()});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    EXPECT_TRUE(std::filesystem::exists(shots / "busy-mission.png"));
}

TEST_F(CampaignPlayTest, DoingNothingLosesTheFirstMissionAndThePlayerWinsTheFirstTwo) {
    if (!Start({.drawing = false}))
        GTEST_SKIP() << "no off-screen GLES context";
    play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
    ASSERT_TRUE(player.AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");

    ASSERT_TRUE(player.PlayFromHub());
    const play::MissionRecord idle = player.PlayMission({.idle = true});
    EXPECT_TRUE(idle.ended && !idle.won) << "the first mission waits " << idle.seconds << " s for a player";
    EXPECT_EQ(idle.taps, 0);

    for (int mission = 1; mission <= 2; ++mission) {
        ASSERT_TRUE(player.PlayFromHub()) << "no way into mission " << mission;
        const play::MissionRecord record = player.PlayMission();
        std::cout << "mission " << record.mission << ": " << (record.won ? "won" : "lost") << " in "
                  << record.seconds << " s, " << record.taps << " taps, " << record.coins << " coins\n";
        EXPECT_TRUE(record.won) << "mission " << mission;
        if (HasFailure())
            break;
    }
    // Its earnings buy upgrades in the shop.
    const long long before = player.Coins().value_or(-1);
    EXPECT_GE(player.BuyUpgrades(), 1);
    EXPECT_LT(player.Coins().value_or(-1), before);
    EXPECT_EQ(Errors(), "");
}

TEST_F(CampaignLongTest, DISABLED_TheWholeCampaignWithUpgrades) {
    const auto rows = Campaign({.upgrades = true, .idleAt = {1}});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The corner shop, upgrades bought from earnings:", rows);
    EXPECT_EQ(Won(rows), 20);
    EXPECT_EQ(Errors(), "");
}

// Each idle try costs a life, so these have a run of their own.
TEST_F(CampaignLongTest, DISABLED_DoingNothingLosesMissions1_5_10And20) {
    const std::set<int> idleAt{1, 5, 10, 20};
    const auto rows = Campaign({.upgrades = true, .idleAt = idleAt, .stopAfterIdle = true});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The corner shop, some missions first tried by doing nothing:", rows);
    EXPECT_EQ(LostIdle(rows), idleAt);
    EXPECT_EQ(Errors(), "");
}

TEST_F(CampaignLongTest, DISABLED_WithoutUpgradesSomeLateMissionIsLost) {
    const auto rows = Campaign({.upgrades = false, .maxAttempts = 30, .waitForLives = false});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The corner shop, no upgrades bought:", rows);
    EXPECT_TRUE(SomeLostFrom(rows, 8)) << "without upgrades every mission is won at the first try";
    EXPECT_EQ(Errors(), "");
}

} // namespace
