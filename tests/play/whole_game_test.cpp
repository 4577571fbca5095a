// The whole game by the test player, from an empty data folder: the tutorial, then every mission of
// every shop in the tables' order, travelling between the shops through the hub's change-location
// window, buying upgrades from its earnings, and with the game stopped and started again along the way
// (in the middle of each shop and right after each change of shop), each time with nothing lost. The
// log must hold no error. A shop whose scene the content lacks is left out with a line saying so. It
// is a long run of its own on the optimised build; each mission's result is printed as it goes.
#include "game/location/api/locations_service.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_dialog_screen.hpp"
#include "journey_fixture.hpp"
#include "play/player/test_player.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

/// A shop to play: its id and its missions' ids in the order they come (no rows: they go with the
/// game at each restart).
struct ShopToPlay {
    std::string id;
    std::vector<std::string> missions;
};

/// Where the player stands: what a restart must bring back.
struct Standing {
    play::Profile profile;
    std::string location;
    std::string mission; ///< the current mission's id (empty past the last)

    friend std::ostream& operator<<(std::ostream& out, const Standing& s) {
        return out << s.location << " at mission " << (s.mission.empty() ? "-" : s.mission) << " "
                   << s.profile;
    }
};

class WholeGameTest : public play::JourneyFixture {
protected:
    /// How long a player without the store stays away for a life: more than one refill.
    static constexpr double LivesWait = 31 * 60;
    /// Game seconds the tutorial may take.
    static constexpr double TutorialBudget = 900;

    game::ILocationsService& Locations() { return *App().Resolve<game::ILocationsService>(); }
    const game::IGameData& Data() { return *App().Resolve<game::IGameData>(); }

    /// The visible shops of the location table in its order, each with the mission rows naming it; a
    /// shop with no scene among the built content is left out, with a line saying so.
    std::vector<ShopToPlay> Shops() {
        std::vector<ShopToPlay> shops;
        for (const game::LocationModel* row : Data().All<game::LocationModel>().Items()) {
            if (!row->Visible)
                continue;
            const auto scene =
                std::filesystem::path(PETAL_GAME_CONTENT) / "text" / (row->SceneName + ".json");
            if (!std::filesystem::exists(scene)) {
                std::printf("%s: no scene \"%s\" in the content, left out\n", row->_id.ToString().c_str(),
                            row->SceneName.c_str());
                continue;
            }
            ShopToPlay shop{row->_id.ToString(), {}};
            for (const game::MissionModel* mission : Data().All<game::MissionModel>().Items())
                if (mission->LocationId == row->_id)
                    shop.missions.push_back(mission->_id.ToString());
            shops.push_back(shop);
        }
        std::fflush(stdout);
        return shops;
    }

    Standing Now() {
        const game::MissionModel* mission = Locations().GetCurrentMission();
        const bool past =
            Locations().Location() &&
            Locations().CurrentMissionIndex() >= static_cast<int>(Locations().Location()->Missions.size());
        return Standing{Snapshot(), Locations().LocationId(),
                        mission && !past ? mission->_id.ToString() : std::string()};
    }

    /// A new process over the same data folder, the game stopped dead; its wall clock goes on from
    /// where the last one's was. Waits for the hub.
    bool Relaunch() {
        const std::int64_t now = host->DeviceClock()->UtcNow().Ticks();
        host->Step(1); // what the last tap changed is written on the frame after it
        if (!Restart({.drawing = false, .startTicks = now}))
            return false;
        player = std::make_unique<play::TestPlayer>(*host, Data());
        CountDialogs();
        return Settled();
    }
    /// Counts the tutorial's dialogs as they come on screen, in this process and the ones after it.
    void CountDialogs() {
        dialogsShown = Screens().OnScreenDisplayed().Subscribe([this](ui::IUIScreenBase& screen) {
            if (dynamic_cast<game::TutorialDialogScreen*>(&screen))
                ++dialogs;
        });
    }
    bool StepPassed(const std::string& id) {
        const auto* steps = Game().Get<game::CPassedTutorialSteps>();
        return steps && steps->IsPassed(id);
    }
    /// In the shop with what pops up there answered (a gift, an offer, an ended delivery, the story's
    /// last words): the hub on top.
    bool Settled() {
        if (!InShop())
            return false;
        for (int look = 0; look < 20; ++look) {
            player->WaitAtHub(1);
            if (Shown<game::LocationScreen>() && !LoaderVisible())
                return true;
        }
        return false;
    }
    /// Stops and starts the game at the hub and expects it to come back as it was: the same shop and
    /// mission, the same upgrades bought and on their way, no coin or crystal less (what greets a
    /// returning player may add some).
    void ExpectRestartKeeps(const std::string& where) {
        ASSERT_TRUE(Settled()) << where << ": " << Why();
        const Standing before = Now();
        ASSERT_TRUE(Relaunch()) << where << ": " << Why();
        const Standing after = Now();
        EXPECT_EQ(after.location, before.location) << where;
        EXPECT_EQ(after.mission, before.mission) << where;
        EXPECT_EQ(after.profile.missionIndex, before.profile.missionIndex) << where;
        EXPECT_EQ(after.profile.levels, before.profile.levels) << where;
        EXPECT_EQ(after.profile.deliveries, before.profile.deliveries) << where;
        EXPECT_GE(after.profile.soft, before.profile.soft) << where;
        EXPECT_GE(after.profile.hard, before.profile.hard) << where;
        std::printf("restarted %s: %s kept\n", where.c_str(), testing::PrintToString(before).c_str());
        std::fflush(stdout);
    }

    /// The start of a new player's game: the consent, then the tutorial as it leads (it plays the
    /// first missions of the first shop), and the mission it ends in played to its end. True back at
    /// the hub.
    testing::AssertionResult BeginNewGame() {
        if (!player->AcceptConsent())
            return testing::AssertionFailure() << "no consent window";
        if (!player->FollowTutorialUntil([&] { return Game().Has<game::CTutorialPassed>(); }, TutorialBudget))
            return testing::AssertionFailure() << "the tutorial not passed";
        if (Visible("UiRoot/MissionHud/Main") && !player->PlayMission().ended)
            return testing::AssertionFailure() << "the tutorial's last mission did not end";
        player->BuyUpgrades(); // the shop may open by itself on the way back
        if (!Settled())
            return testing::AssertionFailure() << "not back at the hub after the tutorial";
        return testing::AssertionSuccess();
    }

    /// Plays the current shop until its last mission is won, or until the tutorial takes the player to
    /// a shop that has just opened: into each mission from the hub (or on with the one running),
    /// waiting for lives when they run out, buying upgrades after each. Restarts the game at about half
    /// of its missions (once a shop: `restarted` says whether that is done).
    void PlayShop(const ShopToPlay& shop, bool& restarted) {
        const std::string& id = shop.id;
        const int count = static_cast<int>(shop.missions.size());
        for (int attempt = 0; attempt < 3 * count + 5; ++attempt) {
            const int index = Locations().CurrentMissionIndex();
            if (index >= count || Locations().LocationId() != id)
                return;
            // Just before the middle: past it the first shop's tutorial leads on to the next shop, and
            // once back the game would start again in the greatest shop it has saved.
            if (!restarted && index >= (count - 1) / 2) {
                restarted = true;
                ExpectRestartKeeps("in the middle of " + id);
                // (Settling at the hub first, the player may have followed the tutorial away.)
                if (HasFatalFailure() || Locations().LocationId() != id)
                    return;
            }
            const std::string& expected = shop.missions[static_cast<std::size_t>(index)];
            ASSERT_TRUE(Locations().GetCurrentMission() &&
                        Locations().GetCurrentMission()->_id.ToString() == expected)
                << "the missions of " << id << " come out of order at " << index + 1;
            // The tutorial may leave its last mission running.
            if (!Visible("UiRoot/MissionHud/Main")) {
                bool in = player->PlayFromHub();
                if (!in) {
                    player->WaitAtHub(LivesWait);
                    in = player->PlayFromHub();
                }
                ASSERT_TRUE(in) << "no way into mission " << expected << ": " << Why();
            }
            // On the way in the tutorial may have led the player to another shop first.
            const std::string shopPlayed = Locations().LocationId();
            const std::string played =
                shopPlayed == id ? expected : Locations().GetCurrentMission()->_id.ToString();
            const play::MissionRecord record = player->PlayMission();
            ASSERT_TRUE(record.ended) << "mission " << played << " did not end in " << record.seconds << " s";
            const int bought = player->BuyUpgrades();
            std::printf("%s %-6s | %-4s | %6.1f s | %4d taps | %6lld coins | %d upgrades\n",
                        shopPlayed.c_str(), played.c_str(), record.won ? "won" : "lost", record.seconds,
                        record.taps, record.coins, bought);
            std::fflush(stdout);
            if (record.won && shopPlayed == id && Locations().LocationId() == id)
                EXPECT_EQ(Locations().CurrentMissionIndex(), index + 1) << "a won " << expected;
        }
        FAIL() << id << " not finished: " << Locations().CurrentMissionIndex() << " of " << count << " won";
    }

    /// The errors of the run (see `RunErrors`).
    std::string Errors() const { return play::RunErrors(log); }

    runtime::LogCapture log;
    std::unique_ptr<play::TestPlayer> player;
    int dialogs = 0; ///< the tutorial's dialogs shown since the count began
    runtime::Connection dialogsShown;
};

TEST_F(WholeGameTest, DISABLED_FromAnEmptyDataFolderThroughEveryMissionOfEveryShop) {
    // The tutorial finds what it points at on the drawn screen; after the first restart the frames
    // are no longer drawn.
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    player = std::make_unique<play::TestPlayer>(*host, Data());
    ASSERT_TRUE(BeginNewGame()) << Why();
    const std::vector<ShopToPlay> shops = Shops();
    ASSERT_FALSE(shops.empty());
    ASSERT_EQ(Locations().LocationId(), shops.front().id);
    ExpectRestartKeeps("after the tutorial");
    dialogs = 0;

    // The shops in the table's order: the tutorial takes the player to each shop as it opens (a
    // letter, the shop list, a welcome there); a finished shop is left for the first one not finished
    // through the change-location window.
    const auto shopOf = [&](const std::string& id) {
        return std::find_if(shops.begin(), shops.end(), [&](const ShopToPlay& s) { return s.id == id; });
    };
    std::set<std::string> finished, visited{shops.front().id}, guided;
    std::map<std::string, bool> restarted;
    for (std::size_t leg = 0; leg < 3 * shops.size() && finished.size() < shops.size() && !HasFatalFailure();
         ++leg) {
        const std::string here = Locations().LocationId();
        const auto shop = shopOf(here);
        ASSERT_NE(shop, shops.end()) << "in " << here;
        if (!visited.contains(here)) {
            visited.insert(here);
            guided.insert(here);
            std::printf("%s: reached as the tutorial led\n", here.c_str());
            ExpectRestartKeeps("on arriving in " + here);
        }
        if (Locations().CurrentMissionIndex() >= static_cast<int>(shop->missions.size())) {
            finished.insert(here);
            std::printf("%s: all %zu missions won\n", here.c_str(), shop->missions.size());
            const auto next = std::find_if(shops.begin(), shops.end(),
                                           [&](const ShopToPlay& s) { return !finished.contains(s.id); });
            if (next == shops.end())
                break;
            ASSERT_TRUE(Locations().IsUnlocked(app::DbEntityId(next->id))) << next->id << " still locked";
            ASSERT_TRUE(player->TravelTo(next->id)) << "no way to " << next->id << ": " << Why();
            ASSERT_TRUE(Settled()) << Why();
            ASSERT_EQ(Locations().LocationId(), next->id);
            if (!visited.contains(next->id)) {
                visited.insert(next->id);
                ExpectRestartKeeps("on arriving in " + next->id);
            }
            continue;
        }
        PlayShop(*shop, restarted[here]);
    }
    EXPECT_EQ(finished.size(), shops.size());
    // Each shop after the first was first reached through the tutorial's visit, its letter and its
    // welcome shown once each; the greenhouse's grow lamps were shown when a customer first wanted a fern,
    // and each station of the corner shop that came after the first days (the tray, the balloon cart,
    // the pots with their boosters) when it first stood there.
    EXPECT_EQ(guided.size(), shops.size() - 1) << testing::PrintToString(guided);
    for (const std::string id : {"0008", "0009", "0010", "0011", "0012", "0013", "0014", "0015", "0016"})
        EXPECT_TRUE(StepPassed(id)) << id;
    EXPECT_EQ(dialogs, 2 * static_cast<int>(shops.size() - 1));
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(startup->Failure(), std::nullopt);
}

} // namespace
