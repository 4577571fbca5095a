// The seaside shop played by the test player from a new profile that is moved there at once, by taps
// only, with no store and no video. The short run: a player who taps nothing loses the first mission,
// the player wins the first three and buys upgrades from its earnings. The long run (its own test entry
// on the optimised build) plays every mission of the shop with upgrades bought from the earnings and
// prints each mission's result in a table on the standard output.
#include "campaign_fixture.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/location_models.hpp"
#include "test_paths.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr const char* Seaside = "Location03";

class SeasidePlayTest : public play::CampaignFixture {
protected:
    SeasidePlayTest()
        : CampaignFixture({.firstId = 3000, .missions = 15}) {}

    /// A new profile past the consent window is given the seaside shop and switched to it, its hub up.
    bool EnterShop(play::TestPlayer& player) override {
        if (!player.AcceptConsent() || !FinishTutorial())
            return false;
        App().Resolve<game::LocationsService>()->UnlockLocation(app::DbEntityId(Seaside));
        App().Resolve<game::ILocationsService>()->SwitchToLocation(Seaside);
        return Reach<game::UnloadLocationGameState>() && InShop() &&
               host->GetWorld().FindScene(Seaside) != nullptr &&
               App().Resolve<game::ILocationsService>()->LocationId() == Seaside;
    }

    /// Starts and enters the shop; false (the test is skipped) when there is no off-screen GLES context.
    bool StartAtTheSeaside(engine::HeadlessOptions options = {.drawing = false}) {
        if (!Start(options))
            return false;
        player = std::make_unique<play::TestPlayer>(*host, *App().Resolve<game::IGameData>());
        EXPECT_TRUE(EnterShop(*player)) << startup->Failure().value_or("");
        return true;
    }

    /// How many missions the shop's table lists.
    std::size_t MissionCount() {
        return App()
            .Resolve<game::IGameData>()
            ->Get<game::LocationModel>(app::DbEntityId(Seaside))
            .Missions.size();
    }

    std::unique_ptr<play::TestPlayer> player;
};

using SeasideLongTest = SeasidePlayTest;

// Not a check: pictures of the hub and of a busy mission with every station out, at four thirds and at
// twenty ninths, taken when PETAL_SHOTS is set (PETAL_SHOTS=1 play_tests
// --gtest_filter='*Seaside*Pictures*'), into shots/.
TEST_F(SeasidePlayTest, PicturesOfTheHubAndABusyMission) {
    if (!std::getenv("PETAL_SHOTS"))
        GTEST_SKIP() << "set PETAL_SHOTS=1 to take the pictures";
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Stop();
        std::filesystem::remove_all(data);
        if (!StartAtTheSeaside({.width = width, .height = height, .drawing = false}))
            GTEST_SKIP() << "no off-screen GLES context";
        ASSERT_FALSE(HasFailure());
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        host->Step(60);
        host->SaveScreenshot((shots / ("seaside-hub-" + size + ".png")).string());
        // Straight to the twelfth mission, where every station stands in the shop.
        App().Resolve<game::GameContext>()->Set<game::CCurrentMissionIndex>(11);
        ASSERT_TRUE(player->PlayFromHub());
        player->PlayMission({.maxSeconds = 46,
                             .shotPath = (shots / ("seaside-mission-" + size + ".png")).string(),
                             .shotAfter = 45});
        EXPECT_TRUE(std::filesystem::exists(shots / ("seaside-mission-" + size + ".png")));
    }
}

TEST_F(SeasidePlayTest, DoingNothingLosesTheFirstMissionAndThePlayerWinsTheFirstThree) {
    if (!StartAtTheSeaside())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(MissionCount(), 15u);

    ASSERT_TRUE(player->PlayFromHub());
    const play::MissionRecord idle = player->PlayMission({.idle = true});
    EXPECT_TRUE(idle.ended && !idle.won) << "the first mission waits " << idle.seconds << " s for a player";
    EXPECT_EQ(idle.taps, 0);

    for (int mission = 1; mission <= 3; ++mission) {
        ASSERT_TRUE(player->PlayFromHub()) << "no way into mission " << mission;
        const play::MissionRecord record = player->PlayMission();
        PrintRow({record});
        EXPECT_TRUE(record.won) << "mission " << mission << " reached " << record.progress;
        if (HasFailure())
            break;
    }
    // Its earnings buy upgrades in the shop.
    const long long before = player->Coins().value_or(-1);
    EXPECT_GE(player->BuyUpgrades(), 1);
    EXPECT_LT(player->Coins().value_or(-1), before);
    EXPECT_EQ(Errors(), "");
}

// Every mission of the shop, upgrades bought from the earnings after each; the first and a hard one
// are first tried by doing nothing, and lost. Every other try is won.
TEST_F(SeasideLongTest, DISABLED_EveryMissionWithUpgrades) {
    const auto rows = Campaign({.upgrades = true, .idleAt = {1, 10}, .maxAttempts = 40});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The seaside shop, upgrades bought from earnings:", rows);
    for (const play::CampaignRow& row : rows)
        EXPECT_TRUE(row.idle || row.record.won)
            << "mission " << row.record.mission << " lost, reached " << row.record.progress;
    EXPECT_EQ(LostIdle(rows), (std::set<int>{1, 10}));
    EXPECT_EQ(Won(rows), 15);
    EXPECT_EQ(MissionCount(), 15u);
    EXPECT_EQ(Errors(), "");
}

} // namespace
