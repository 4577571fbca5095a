// A shop's missions played one after another by the test player from a new profile, with no store and
// no video, by taps only: each mission's result as a row, printed as it goes and as a table with a
// summary at the end.
#pragma once

#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/game_data.hpp"
#include "play/player/test_player.hpp"
#include "play_fixture.hpp"
#include "runtime/log.hpp"

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace play {

struct CampaignRow {
    MissionRecord record;
    bool idle = false;
    int bought = 0;
};

class CampaignFixture : public PlayFixture {
protected:
    /// The shop played: its missions are numbered 1..`missions` at its hub and have the ids
    /// `firstId` + number.
    struct Shop {
        int firstId = 1000;
        int missions = 20;
    };

    explicit CampaignFixture(Shop shop)
        : _shop(shop) {}

    /// From a new profile up to the shop's hub; false when the game does not get there. The corner
    /// shop is where a new profile starts.
    virtual bool EnterShop(TestPlayer& player) { return player.AcceptConsent() && FinishTutorial(); }

    /// The errors of the run (see `RunErrors`).
    std::string Errors() const { return play::RunErrors(log); }

    static int NumberOf(const std::string& text) {
        int n = 0;
        for (char c : text)
            if (c >= '0' && c <= '9')
                n = n * 10 + (c - '0');
        return n;
    }

    /// "CustomersServed 3, CustomersLimit 4 (end)" for the mission with that number.
    std::string GoalsOf(const std::string& number) const {
        const app::DbEntityId mission(std::to_string(_shop.firstId + NumberOf(number)));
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

    void PrintRow(const CampaignRow& row) const {
        std::printf("%-7s | %-62s | %-14s | %-6s | %6lld | %7.1f | %4d | %d\n", row.record.mission.c_str(),
                    GoalsOf(row.record.mission).c_str(), row.record.progress.c_str(),
                    row.idle            ? "idle"
                    : !row.record.ended ? "-"
                    : row.record.won    ? "won"
                                        : "lost",
                    row.record.coins, row.record.seconds, row.record.taps, row.bought);
        std::fflush(stdout);
    }

    void PrintTable(const std::string& title, const std::vector<CampaignRow>& rows) const {
        std::printf("\n%s\n%-7s | %-62s | %-14s | %-6s | %6s | %7s | %4s | %s\n", title.c_str(), "mission",
                    "goals", "reached", "result", "coins", "time s", "taps", "upgrades bought after");
        for (const CampaignRow& row : rows)
            PrintRow(row);
        PrintSummary(rows);
        std::printf("waited at the hub for lives: %d times\n", waits);
    }

    /// One line a mission: its attempts, how the last ended, the coins after it, and the time, taps and
    /// upgrades of all its attempts together.
    void PrintSummary(const std::vector<CampaignRow>& rows) const {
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
            const CampaignRow& last = rows[j - 1];
            std::printf("%-7s | %8zu | %-6s | %6lld | %7.1f | %5d | %d\n", last.record.mission.c_str(), j - i,
                        last.record.won ? "won" : "lost", last.record.coins, seconds, taps, bought);
            i = j;
        }
        std::fflush(stdout);
    }

    /// Plays until the shop's last mission is won (or, with `stopAfterIdle`, until the last of `idleAt`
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
        /// Done at the hub just before that mission (pictures of the hub and its windows).
        std::function<void(TestPlayer&)> beforeShotMission;
        int width = 1280; ///< of the screen, in pixels
        int height = 720;
    };

    /// Empty when there is no off-screen GLES context (or the shop could not be entered: a failure).
    std::vector<CampaignRow> Campaign(const Plan& plan) {
        std::vector<CampaignRow> rows;
        if (!Start({.width = plan.width, .height = plan.height, .drawing = false}))
            return rows;
        TestPlayer player(*host, *App().Resolve<game::IGameData>());
        if (!EnterShop(player)) {
            ADD_FAILURE() << "the shop could not be entered: " << startup->Failure().value_or("");
            return rows;
        }
        std::set<int> idled;
        int won = 0;
        waits = 0;
        for (int attempt = 0; attempt < plan.maxAttempts && won < _shop.missions; ++attempt) {
            const bool idle = plan.idleAt.contains(won + 1) && !idled.contains(won + 1);
            if (won + 1 == plan.shotMission && plan.beforeShotMission)
                plan.beforeShotMission(player);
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
            CampaignRow row{player.PlayMission({.idle = idle}), idle, 0};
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
            if (plan.upgrades)
                row.bought = player.BuyUpgrades();
            PrintRow(row); // as it goes
            rows.push_back(row);
            if (plan.stopAfterIdle && !plan.idleAt.empty() && idled.contains(*plan.idleAt.rbegin()))
                break;
        }
        return rows;
    }

    static int Won(const std::vector<CampaignRow>& rows) {
        int won = 0;
        for (const CampaignRow& row : rows)
            won += row.record.won ? 1 : 0;
        return won;
    }

    /// The missions of `idleAt` that were lost by doing nothing.
    static std::set<int> LostIdle(const std::vector<CampaignRow>& rows) {
        std::set<int> lost;
        for (const CampaignRow& row : rows)
            if (row.idle && row.record.ended && !row.record.won)
                lost.insert(NumberOf(row.record.mission));
        return lost;
    }

    /// Some mission from number `from` on was lost.
    static bool SomeLostFrom(const std::vector<CampaignRow>& rows, int from) {
        for (const CampaignRow& row : rows)
            if (row.record.ended && !row.record.won && NumberOf(row.record.mission) >= from)
                return true;
        return false;
    }

    /// How long a player without the store stays away for a life: more than one refill.
    static constexpr double LivesWait = 31 * 60;

    runtime::LogCapture log;
    int waits = 0; ///< times the last campaign waited for lives

private:
    Shop _shop;
};

} // namespace play
