// The corner shop's campaign played by the test player from a new profile with no store and no
// video, by taps only. The short run: it wins the first two missions and buys upgrades from its
// earnings, and a player who taps nothing loses the first. The long runs (their own test entries on the
// optimised build) play all twenty missions with upgrades, without upgrades, and with some missions
// first tried by doing nothing, each mission's result in a table on the standard output.
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/game_data.hpp"
#include "play/player/test_player.hpp"
#include "play_fixture.hpp"
#include "runtime/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

namespace {

constexpr int Missions = 20;

struct Row {
    play::MissionRecord record;
    bool idle = false;
    int bought = 0;
};

class CampaignPlayTest : public play::PlayFixture {
protected:
    /// The errors of the run. A goal that counts a category's servings has no customer effect of its
    /// own, and the game reports that as an error by design: that one is no fault of the run.
    std::string Errors() const {
        std::string errors;
        for (const auto& record : log.Records())
            if (record.level == runtime::LogLevel::Error && record.text != "NothingToCollect")
                errors += record.text + "\n";
        return errors;
    }

    static int NumberOf(const std::string& text) {
        int n = 0;
        for (char c : text)
            if (c >= '0' && c <= '9')
                n = n * 10 + (c - '0');
        return n;
    }

    /// "CustomersServed 3, CustomersLimit 4 (end)" for the mission with that number.
    std::string GoalsOf(const std::string& number) const {
        const app::DbEntityId mission(std::to_string(1000 + NumberOf(number)));
        std::string goals;
        for (const game::QuestModel* quest :
             startup->Container().Resolve<game::IGameData>()->All<game::QuestModel>().Items()) {
            if (quest->MissionId() != mission)
                continue;
            std::string kind = quest->TitleTerm();
            if (const auto slash = kind.find('/'); slash != std::string::npos)
                kind = kind.substr(slash + 1);
            if (const auto slash = kind.find('/'); slash != std::string::npos)
                kind = kind.substr(0, slash);
            std::string target = quest->GetTargetValue();
            std::string goal = kind + (target.empty() || target == "0" ? "" : " " + target);
            if (dynamic_cast<const game::MissionEndReward*>(quest->Reward().get()))
                goal += " (end)";
            else if (dynamic_cast<const game::MissionFailedReward*>(quest->Reward().get()))
                goal += " (fail)";
            goals += (goals.empty() ? "" : ", ") + goal;
        }
        return goals;
    }

    void PrintRow(const Row& row) const {
        std::printf("%-7s | %-62s | %-14s | %-6s | %6lld | %7.1f | %4d | %d\n", row.record.mission.c_str(),
                    GoalsOf(row.record.mission).c_str(), row.record.progress.c_str(),
                    row.idle            ? "idle"
                    : !row.record.ended ? "-"
                    : row.record.won    ? "won"
                                        : "lost",
                    row.record.coins, row.record.seconds, row.record.taps, row.bought);
        std::fflush(stdout);
    }

    void PrintTable(const std::string& title, const std::vector<Row>& rows) const {
        std::printf("\n%s\n%-7s | %-62s | %-14s | %-6s | %6s | %7s | %4s | %s\n", title.c_str(), "mission",
                    "goals", "reached", "result", "coins", "time s", "taps", "upgrades bought after");
        for (const Row& row : rows)
            PrintRow(row);
        PrintSummary(rows);
        std::printf("waited at the hub for lives: %d times\n", waits);
    }

    /// One line a mission: its attempts, how the last ended, the coins after it, and the time, taps and
    /// upgrades of all its attempts together.
    void PrintSummary(const std::vector<Row>& rows) const {
        std::printf("\n%-7s | %8s | %-6s | %6s | %7s | %5s | %s\n", "mission", "attempts", "result", "coins",
                    "time s", "taps", "upgrades bought");
        for (std::size_t i = 0; i < rows.size();) {
            std::size_t j = i;
            int taps = 0, bought = 0;
            double seconds = 0;
            for (; j < rows.size() && rows[j].record.mission == rows[i].record.mission; ++j) {
                taps += rows[j].record.taps;
                bought += rows[j].bought;
                seconds += rows[j].record.seconds;
            }
            const Row& last = rows[j - 1];
            std::printf("%-7s | %8zu | %-6s | %6lld | %7.1f | %5d | %d\n", last.record.mission.c_str(), j - i,
                        last.record.won ? "won" : "lost", last.record.coins, seconds, taps, bought);
            i = j;
        }
        std::fflush(stdout);
    }

    /// Plays until the twentieth mission is won (or, with `stopAfterIdle`, until the last of `idleAt`
    /// was tried), or the player can go no further. `idleAt` lists missions first tried by doing
    /// nothing.
    struct Plan {
        bool upgrades = true; ///< buys upgrades from its earnings after each mission
        std::set<int> idleAt; ///< missions first tried by doing nothing
        int maxAttempts = 45;
        bool stopAfterIdle = false; ///< ends once the last of `idleAt` was tried
        /// Out of lives, it comes back once they have filled up (else the run ends there).
        bool waitForLives = true;
        /// A screenshot of this mission, `shotAfter` seconds in, into `shotPath`; the run ends there.
        int shotMission = 0;
        double shotAfter = 0;
        std::string shotPath;
    };

    std::vector<Row> Campaign(const Plan& plan) {
        const bool upgrades = plan.upgrades;
        const std::set<int>& idleAt = plan.idleAt;
        const int maxAttempts = plan.maxAttempts;
        const bool stopAfterIdle = plan.stopAfterIdle;
        std::vector<Row> rows;
        if (!Start({.drawing = false}))
            return rows;
        play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
        if (!player.AcceptConsent() || !FinishTutorial())
            return rows;
        std::set<int> idled;
        int won = 0;
        waits = 0;
        for (int attempt = 0; attempt < maxAttempts && won < Missions; ++attempt) {
            const bool idle = idleAt.contains(won + 1) && !idled.contains(won + 1);
            bool in = player.PlayFromHub();
            if (!in && plan.waitForLives) {
                ++waits;
                player.WaitAtHub(LivesWait);
                in = player.PlayFromHub();
            }
            if (!in) {
                if (plan.waitForLives)
                    ADD_FAILURE() << "no way into mission " << won + 1;
                else
                    std::printf("out of lives before mission %d\n", won + 1);
                break;
            }
            if (won + 1 == plan.shotMission) {
                player.PlayMission({.shotPath = plan.shotPath, .shotAfter = plan.shotAfter});
                break;
            }
            Row row{player.PlayMission({.idle = idle}), idle, 0};
            if (idle) {
                idled.insert(won + 1);
                EXPECT_TRUE(row.record.ended && !row.record.won)
                    << "mission " << row.record.mission << " idle";
            }
            if (row.record.won)
                ++won;
            if (!row.record.ended) {
                rows.push_back(row);
                ADD_FAILURE() << "mission " << row.record.mission << " did not end";
                break;
            }
            if (upgrades)
                row.bought = player.BuyUpgrades();
            PrintRow(row); // as it goes
            rows.push_back(row);
            if (stopAfterIdle && !idleAt.empty() && idled.contains(*idleAt.rbegin()))
                break;
        }
        return rows;
    }

    /// How long a player without the store stays away for a life: more than one refill.
    static constexpr double LivesWait = 31 * 60;

    runtime::LogCapture log;
    int waits = 0; ///< times the last campaign waited for lives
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
    int won = 0;
    for (const Row& row : rows)
        won += row.record.won ? 1 : 0;
    EXPECT_EQ(won, Missions);
    EXPECT_EQ(Errors(), "");
}

// Each idle try costs a life, so these have a run of their own.
TEST_F(CampaignLongTest, DISABLED_DoingNothingLosesMissions1_5_10And20) {
    const std::set<int> idleAt{1, 5, 10, 20};
    const auto rows = Campaign({.upgrades = true, .idleAt = idleAt, .stopAfterIdle = true});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The corner shop, some missions first tried by doing nothing:", rows);
    std::set<int> lost;
    for (const Row& row : rows)
        if (row.idle && row.record.ended && !row.record.won)
            lost.insert(NumberOf(row.record.mission));
    EXPECT_EQ(lost, idleAt);
    EXPECT_EQ(Errors(), "");
}

TEST_F(CampaignLongTest, DISABLED_WithoutUpgradesSomeLateMissionIsLost) {
    const auto rows = Campaign({.upgrades = false, .maxAttempts = 30, .waitForLives = false});
    if (rows.empty())
        GTEST_SKIP() << "no off-screen GLES context";
    PrintTable("The corner shop, no upgrades bought:", rows);
    bool lateLoss = false;
    for (const Row& row : rows)
        if (row.record.ended && !row.record.won && NumberOf(row.record.mission) >= 8)
            lateLoss = true;
    EXPECT_TRUE(lateLoss) << "without upgrades every mission is won at the first try";
    EXPECT_EQ(Errors(), "");
}

} // namespace
