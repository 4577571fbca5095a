// The seaside shop played by the test player from a new profile that is moved there at once, by taps
// only, with no store and no video. The short run: a player who taps nothing loses the first mission,
// the player wins the first three and buys upgrades from its earnings. The long run (its own test entry
// on the optimised build) plays every mission of the shop with upgrades bought from the earnings and
// prints each mission's result in a table on the standard output.
#include "game/location/api/location_components.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "play/player/test_player.hpp"
#include "play_fixture.hpp"
#include "runtime/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* Seaside = "Location03";

class SeasidePlayTest : public play::PlayFixture {
protected:
    /// A new profile past the consent window, with the seaside shop opened and switched to, its hub
    /// up. False (the test is skipped) when there is no off-screen GLES context.
    bool StartAtTheSeaside(engine::HeadlessOptions options = {.drawing = false}) {
        if (!Start(options))
            return false;
        player = std::make_unique<play::TestPlayer>(*host, *App().Resolve<game::IGameData>());
        EXPECT_TRUE(player->AcceptConsent()) << startup->Failure().value_or("");
        EXPECT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
        auto* locations =
            dynamic_cast<game::LocationsService*>(App().Resolve<game::ILocationsService>().get());
        EXPECT_NE(locations, nullptr);
        if (HasFailure() || !locations)
            return true;
        locations->UnlockLocation(app::DbEntityId(Seaside));
        locations->SwitchToLocation(Seaside);
        EXPECT_TRUE(Reach<game::UnloadLocationGameState>()) << startup->Failure().value_or("");
        EXPECT_TRUE(InShop()) << startup->Failure().value_or("");
        EXPECT_NE(host->GetWorld().FindScene(Seaside), nullptr);
        EXPECT_EQ(locations->LocationId(), Seaside);
        return true;
    }

    /// The errors of the run (see `RunErrors`).
    std::string Errors() const { return play::RunErrors(log); }

    /// The shop's missions in their order.
    std::vector<const game::MissionModel*> Missions() {
        const auto& shop =
            App().Resolve<game::IGameData>()->Get<game::LocationModel>(app::DbEntityId(Seaside));
        return {shop.Missions.begin(), shop.Missions.end()};
    }

    /// "CustomersServed 5, CustomersLimit 6 (end)" for the mission.
    std::string GoalsOf(const game::MissionModel& mission) {
        std::string goals;
        for (const game::QuestModel* quest :
             App().Resolve<game::IGameData>()->All<game::QuestModel>().Items()) {
            if (quest->MissionId() != mission.Id())
                continue;
            std::string goal = quest->Id().ToString().substr(mission.Id().ToString().size() + 1);
            const std::string target = quest->GetTargetValue();
            if (!target.empty() && target != "0")
                goal += " " + target;
            if (dynamic_cast<const game::MissionEndReward*>(quest->Reward().get()))
                goal += " (end)";
            else if (dynamic_cast<const game::MissionFailedReward*>(quest->Reward().get()))
                goal += " (fail)";
            goals += (goals.empty() ? "" : ", ") + goal;
        }
        return goals;
    }

    void PrintRow(const game::MissionModel& mission, const play::MissionRecord& record, bool idle,
                  int bought) {
        std::printf("%-5s | %-74s | %-16s | %-4s | %6lld | %6.1f | %4d | %d\n",
                    mission.Id().ToString().c_str(), GoalsOf(mission).c_str(), record.progress.c_str(),
                    idle         ? "idle"
                    : record.won ? "won"
                                 : "lost",
                    record.coins, record.seconds, record.taps, bought);
        std::fflush(stdout);
    }

    runtime::LogCapture log;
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

    ASSERT_TRUE(player->PlayFromHub());
    const play::MissionRecord idle = player->PlayMission({.idle = true});
    EXPECT_TRUE(idle.ended && !idle.won) << "the first mission waits " << idle.seconds << " s for a player";
    EXPECT_EQ(idle.taps, 0);

    const auto missions = Missions();
    ASSERT_GE(missions.size(), 15u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(player->PlayFromHub()) << "no way into mission " << i + 1;
        const play::MissionRecord record = player->PlayMission();
        PrintRow(*missions[i], record, false, 0);
        EXPECT_TRUE(record.won) << "mission " << missions[i]->Id().ToString() << " reached "
                                << record.progress;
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
// are first tried by doing nothing, and lost.
TEST_F(SeasideLongTest, DISABLED_EveryMissionWithUpgrades) {
    if (!StartAtTheSeaside())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_FALSE(HasFailure());
    const auto missions = Missions();
    const std::set<std::size_t> idleAt{0, 9};
    std::set<std::size_t> idled;
    std::printf("\nThe seaside shop, upgrades bought from earnings:\n%-5s | %-74s | %-16s | %-4s | %6s | %6s "
                "| %4s | %s\n",
                "id", "goals", "reached", "end", "coins", "time s", "taps", "upgrades bought after");
    std::size_t won = 0;
    int attempts = 0, waits = 0, lostInARow = 0;
    for (; won < missions.size() && attempts < 40; ++attempts) {
        const bool idle = idleAt.contains(won) && !idled.contains(won);
        bool in = player->PlayFromHub();
        if (!in) {
            // Out of lives: back once they have filled up, as a player without the store would.
            ++waits;
            player->WaitAtHub(31 * 60);
            in = player->PlayFromHub();
        }
        ASSERT_TRUE(in) << "no way into mission " << missions[won]->Id().ToString();
        const play::MissionRecord record = player->PlayMission({.idle = idle});
        ASSERT_TRUE(record.ended) << "mission " << missions[won]->Id().ToString() << " did not end";
        if (idle) {
            idled.insert(won);
            EXPECT_FALSE(record.won) << "mission " << missions[won]->Id().ToString()
                                     << " won by doing nothing";
        }
        const int bought = player->BuyUpgrades();
        PrintRow(*missions[won], record, idle, bought);
        if (record.won) {
            ++won;
            lostInARow = 0;
        } else if (!idle) {
            ADD_FAILURE() << "mission " << missions[won]->Id().ToString() << " lost, reached "
                          << record.progress;
            if (++lostInARow == 3)
                break; // it would only lose it again
        }
    }
    std::printf("%zu of %zu missions won in %d attempts; waited at the hub for lives %d times\n", won,
                missions.size(), attempts, waits);
    EXPECT_EQ(won, missions.size());
    EXPECT_EQ(Errors(), "");
}

} // namespace
