// The greenhouse played by the test player from a new profile that goes straight there, with no store
// and no video, by taps only. The short run: doing nothing loses the first mission, and the player
// wins the first three and buys upgrades from its earnings. The long runs (their own test entries on
// the optimised build) play all fifteen missions with upgrades, without upgrades, and with some
// missions first tried by doing nothing, each mission's result in a table on the standard output.
#include "campaign_fixture.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "test_paths.hpp"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

class GreenhousePlayTest : public play::CampaignFixture {
protected:
    static constexpr const char* Helper = "MissionArea/Helper/Figure";

    GreenhousePlayTest()
        : CampaignFixture({.firstId = 2000, .missions = 15}) {}

    /// A new profile at the corner shop's hub is given the greenhouse, as the corner shop's tenth
    /// mission would open it, and goes over there as the shop list would take it.
    bool EnterShop(play::TestPlayer& player) override {
        if (!player.AcceptConsent() || !FinishTutorial())
            return false;
        App().Resolve<game::LocationsService>()->UnlockLocation(app::DbEntityId("Location02"));
        App().Resolve<game::ILocationsService>()->SwitchToLocation("Location02");
        return Reach<game::UnloadLocationGameState>() && InShop() &&
               App().Resolve<game::ILocationsService>()->LocationId() == "Location02";
    }
};

using GreenhouseLongTest = GreenhousePlayTest;

TEST_F(GreenhousePlayTest, DoingNothingLosesTheFirstMissionAndThePlayerWinsTheFirstThree) {
    if (!Start({.drawing = false}))
        GTEST_SKIP() << "no off-screen GLES context";
    play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
    ASSERT_TRUE(EnterShop(player)) << startup->Failure().value_or("");
    // The helper comes with the grow lamps, a few missions on.
    EXPECT_TRUE(Gone(Helper));

    ASSERT_TRUE(player.PlayFromHub());
    const play::MissionRecord idle = player.PlayMission({.idle = true});
    EXPECT_TRUE(idle.ended && !idle.won) << "the first mission waits " << idle.seconds << " s for a player";
    EXPECT_EQ(idle.taps, 0);

    for (int mission = 1; mission <= 3; ++mission) {
        ASSERT_TRUE(player.PlayFromHub()) << "no way into mission " << mission;
        const play::MissionRecord record = player.PlayMission();
        std::cout << "mission " << record.mission << ": " << (record.won ? "won" : "lost") << " in "
                  << record.seconds << " s, " << record.taps << " taps, " << record.coins << " coins\n";
        EXPECT_TRUE(record.won) << "mission " << mission << ": " << record.progress;
        if (HasFailure())
            break;
        if (mission == 2) {
            // Its earnings buy the greenhouse's upgrades in the shop.
            const long long before = player.Coins().value_or(-1);
            EXPECT_GE(player.BuyUpgrades(), 1);
            EXPECT_LT(player.Coins().value_or(-1), before);
        }
    }
    EXPECT_EQ(Errors(), "");
}

// The tea cart's product waits hot for a while, then turns into cold tea where it stands.
TEST_F(GreenhousePlayTest, TeaLeftOnTheCartGoesCold) {
    if (!Start({.drawing = false}))
        GTEST_SKIP() << "no off-screen GLES context";
    play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
    ASSERT_TRUE(EnterShop(player)) << startup->Failure().value_or("");
    App().Resolve<game::GameContext>()->Set<game::CCurrentMissionIndex>(7); // the tea cart's first mission
    ASSERT_TRUE(player.PlayFromHub());
    const auto shows = [&](const std::string& sprite) {
        const auto* socket = host->GetWorld().Find("MissionArea/Kettle/Socket");
        if (!socket)
            return false;
        for (const auto* picture : socket->GetComponentsInChildren<engine::SpriteRenderer>(false))
            if (picture->Enabled() && picture->sprite && picture->sprite->name == sprite)
                return true;
        return false;
    };
    ASSERT_TRUE(TapWhenThere("MissionArea/Kettle"));
    ASSERT_TRUE(Until([&] { return shows("Item_Gh_Tea"); }, 10 * 60)) << "no tea brewed";
    host->Step(10 * 60);
    EXPECT_TRUE(shows("Item_Gh_Tea")) << "it stays hot for a while";
    EXPECT_TRUE(Until([&] { return shows("Item_Gh_Tea_Cold"); }, 8 * 60)) << "it never went cold";
    EXPECT_FALSE(shows("Item_Gh_Tea"));
}

// Not a check: pictures of the greenhouse's hub, its upgrades and a busy mission at 4:3 and 20:9, taken when
// PETAL_SHOTS is set (PETAL_SHOTS=1 play_tests --gtest_also_run_disabled_tests
// --gtest_filter='*Greenhouse*Pictures*'), into shots/.
TEST_F(GreenhouseLongTest, DISABLED_PicturesOfTheHubAndABusyMission) {
    if (!std::getenv("PETAL_SHOTS"))
        GTEST_SKIP() << "set PETAL_SHOTS=1 to take the pictures";
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    const int mission = std::getenv("PETAL_SHOT_MISSION") ? std::atoi(std::getenv("PETAL_SHOT_MISSION")) : 12;
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const auto busy = shots / ("greenhouse-mission-" + size + ".png");
        const auto hub = shots / ("greenhouse-hub-" + size + ".png");
        const auto atHub = [&](play::TestPlayer& player) {
            player.WaitAtHub(2);
            host->SaveScreenshot(hub.string());
            // The greenhouse's upgrades in the shop, in both languages.
            ASSERT_TRUE(TapWhenThere("UiRoot/LocationMain/Upgrade") &&
                        Until([&] { return Shown<game::UpgradeScreen>(); }, 300));
            for (const std::string language : {"Russian", "English"}) {
                App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
                host->Step(60);
                host->SaveScreenshot(
                    (shots / ("greenhouse-upgrades-" + language.substr(0, 2) + "-" + size + ".png"))
                        .string());
            }
            ASSERT_TRUE(TapWhenThere("UiRoot/UpgradeShop/Window/Close"));
            host->Step(60);
        };
        (void)Campaign({.shotMission = mission,
                        .shotAfter = 40,
                        .shotPath = busy.string(),
                        .beforeShotMission = atHub,
                        .width = width,
                        .height = height});
        if (!host)
            GTEST_SKIP() << "no off-screen GLES context";
        EXPECT_TRUE(std::filesystem::exists(busy));
        EXPECT_TRUE(std::filesystem::exists(hub));
        Stop();
        std::filesystem::remove_all(data); // the next size starts from a new profile again
    }
}

TEST_F(GreenhouseLongTest, DISABLED_AllMissionsWithUpgrades) {
    const auto rows = Campaign({.upgrades = true});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The greenhouse, upgrades bought from earnings:", rows);
    EXPECT_EQ(Won(rows), 15);
    EXPECT_FALSE(Gone(Helper)) << "the grow lamps bring the helper";
    EXPECT_EQ(Errors(), "");
}

// Each idle try costs a life, so this has a run of its own.
TEST_F(GreenhouseLongTest, DISABLED_DoingNothingLosesMissions1_5_10And15) {
    const std::set<int> idleAt{1, 5, 10, 15};
    const auto rows = Campaign({.upgrades = true, .idleAt = idleAt, .stopAfterIdle = true});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The greenhouse, some missions first tried by doing nothing:", rows);
    EXPECT_EQ(LostIdle(rows), idleAt);
    EXPECT_EQ(Errors(), "");
}

TEST_F(GreenhouseLongTest, DISABLED_WithoutUpgradesSomeLateMissionIsLost) {
    const auto rows = Campaign({.upgrades = false, .maxAttempts = 25, .waitForLives = false});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The greenhouse, no upgrades bought:", rows);
    EXPECT_TRUE(SomeLostFrom(rows, 5)) << "without upgrades every mission is won at the first try";
    EXPECT_EQ(Errors(), "");
}

} // namespace
