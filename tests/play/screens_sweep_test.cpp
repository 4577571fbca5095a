// Impatient fingers on every screen: the back key pressed at several frames of a screen's show and
// hide, its opening button and its main button tapped twice in one frame and once more a few frames
// later. Whatever the timing, nothing is paid twice, no window is opened twice, the game logs no error
// and a later tap still works.
#include "engine/text/localization.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "runtime/log.hpp"
#include "screens_fixture.hpp"

#include <map>

namespace {

using game::GameResourceId;

class ScreensSweepTest : public play::ScreensFixture {
protected:
    /// Two taps in one frame at the centre of `path`, then (unless `once`) a third a few frames later.
    void Hammer(const std::string& path, bool once = false) {
        if (!Until([&] { return !Gone(path) && host->GetWorld().Find(path); }, 240))
            return;
        const auto at = host->ScreenPositionOf(path);
        host->QueueTap(at);
        host->QueueTap(at);
        host->Step(4);
        if (!once)
            host->TapAt(at);
    }
    static int Count(const std::string& stack, const std::string& screen) {
        int count = 0;
        for (std::size_t at = 0; (at = (stack + ",").find(screen + ",", at)) != std::string::npos;
             at += screen.size())
            if (at == 0 || stack[at - 1] == ',')
                ++count;
        return count;
    }
    std::map<GameResourceId, double> Balances() {
        return {{GameResourceId::SoftCurrency, Balance(GameResourceId::SoftCurrency)},
                {GameResourceId::HardCurrency, Balance(GameResourceId::HardCurrency)},
                {GameResourceId::Lives, Balance(GameResourceId::Lives)}};
    }
};

struct Case {
    std::string road;
    std::string press;                    ///< the screen's main button
    std::string after;                    ///< the stack once it has done its work
    double soft = 0, hard = 0, lives = 0; ///< what it costs (negative) or gives, once
    std::string later;                    ///< a tap that must still work afterwards...
    std::string laterStack;               ///< ...and the stack it leaves
    int reveal = 30;                      ///< frames the screen plays before its button answers
    bool drawn = false;          ///< frames drawn: the currency panel's buttons are only laid out then
    bool tutorialPassed = false; ///< a player past the tutorial, whom the hub's own openings are for
};

TEST_F(ScreensSweepTest, DoubleTapsAndTheBackKeyNeverPayTwiceOpenTwiceOrLockTheGame) {
    const std::string hub = "LocationScreen";
    const std::string inMission = "MissionScreen";
    const std::string shop = hub + ",UpgradeScreen";
    const std::string briefing = hub + ",BeforeMissionBriefingScreen";
    const std::vector<Case> cases = {
        {"hub", "UiRoot/LocationMain/Upgrade", shop, 0, 0, 0, "UiRoot/UpgradeShop/Window/Close", hub},
        // The shop opens on the buckets' time: its next level comes at once for 80 of the first 100 coins,
        // and the taps after it neither buy nor offer the bank for the next.
        {"upgrades", "UiRoot/UpgradeShop/Window/Detail/Currency", shop, -80, 0, 0,
         "UiRoot/UpgradeShop/Window/Close", hub},
        // With coins enough for two levels a double tap buys one: the third, on its way for 200 coins,
        // and no gems go on speeding it up.
        {"upgrades_buy", "UiRoot/UpgradeShop/Window/Detail/Currency", shop, -200, 0, 0,
         "UiRoot/UpgradeShop/Window/Close", hub},
        // The buckets' time is on its way; a video shortens the wait and takes nothing.
        {"upgrades_delivery", "UiRoot/UpgradeShop/Window/Detail/Video", shop, 0, 0, 0,
         "UiRoot/UpgradeShop/Window/Close", hub},
        // Its close comes once the box has opened.
        {"delivered", "UiRoot/DeliveredOrder/Window/Close", hub, 0, 0, 0, "UiRoot/LocationMain/Upgrade", shop,
         200},
        {"briefing", "UiRoot/Briefing/Window/Boosters/Info", briefing + ",BoostersInfoScreen", 0, 0, 0,
         "UiRoot/BoostersInfo/Window/Close", briefing},
        {"boosters_info", "UiRoot/BoostersInfo/Window/Close", briefing, 0, 0, 0,
         "UiRoot/Briefing/Window/Close", hub},
        // A video gives one heart.
        {"buy_hearts", "UiRoot/BuyHearts/Window/Video", hub, 0, 0, 1, "UiRoot/LocationMain/Upgrade", shop, 30,
         true},
        {"settings", "UiRoot/Settings/Window/Close", hub, 0, 0, 0, "UiRoot/LocationMain/Upgrade", shop, 30,
         true},
        {"change_location", "UiRoot/ChangeLocation/Window/Close", hub, 0, 0, 0, "UiRoot/LocationMain/Upgrade",
         shop},
        {"hud", "UiRoot/MissionHud/Main/Pause", inMission + ",MissionPauseScreen", 0, 0, 0,
         "UiRoot/MissionPause/Stop", "MissionLoseScreen"},
        // The first missions cost no heart when lost; past the tutorial the next try's briefing opens by
        // itself.
        {"pause", "UiRoot/MissionPause/Stop", "MissionLoseScreen", 0, 0, 0, "UiRoot/MissionLose/Retry",
         briefing},
        // Back on the hub once, where the briefing of the next try opens by itself.
        {"lose", "UiRoot/MissionLose/Retry", briefing, 0, 0, 0, "UiRoot/Briefing/Window/Close", hub, 30,
         false, true},
        // And after a win the upgrade shop does. Drawn, so that the hub's buttons are laid out where a
        // tap on Continue cannot reach them.
        {"win", "UiRoot/MissionWin/Buttons/Continue", shop, 0, 0, 0, "UiRoot/UpgradeShop/Window/Close", hub,
         30, true},
        // Going on costs 10 of the first 30 gems.
        {"paid_continuation", "UiRoot/MissionPaidContinuation/Buy", inMission, 0, -10, 0,
         "UiRoot/MissionHud/Main/Pause", inMission + ",MissionPauseScreen"},
        {"video_continuation", "UiRoot/VideoMissionContinuation/Video", inMission, 0, 0, 0,
         "UiRoot/MissionHud/Main/Pause", inMission + ",MissionPauseScreen"},
        // The first booster costs 15 of the first 30 gems: enough for two, and one is bought.
        {"buy_booster", "UiRoot/BuyBooster/Window/Buy", inMission, 0, -15, 0, "UiRoot/MissionHud/Main/Pause",
         inMission + ",MissionPauseScreen"},
    };
    const auto roads = Roads();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        const auto road =
            std::find_if(roads.begin(), roads.end(), [&](const Road& r) { return r.name == c.road; });
        ASSERT_NE(road, roads.end());
        runtime::LogCapture log;
        if (!InHub({.drawing = c.drawn}))
            GTEST_SKIP() << "no off-screen GLES context";
        if (c.tutorialPassed)
            Game().SetFlag<game::CTutorialPassed>(true);
        ASSERT_TRUE(road->before()) << Stack();
        ASSERT_TRUE(Settle());
        const std::string below = Stack();
        const std::string shown = EndsWith(below, road->top) ? below : below + "," + road->top;

        // The back key at several frames of the show and of the hide.
        if (!road->open.empty() && !road->close.empty())
            for (const int frame : {0, 2, 6, 12}) {
                SCOPED_TRACE(frame);
                const auto before = Balances();
                ASSERT_TRUE(TapWhenThere(road->open)) << road->open;
                host->Step(frame);
                host->PressKey(engine::Key::Escape);
                ASSERT_TRUE(Settle()) << Stack();
                ASSERT_TRUE(Stack() == below || Stack() == shown) << Stack();
                if (Stack() == shown) {
                    host->Tap(road->close);
                    host->Step(frame);
                    host->PressKey(engine::Key::Escape);
                    ASSERT_TRUE(Settle()) << Stack();
                }
                // A second back key may close the screen below too; it never leaves one half open.
                EXPECT_TRUE(below.rfind(Stack(), 0) == 0) << Stack();
                EXPECT_EQ(Balances(), before);
                if (Stack() != below)
                    break;
            }
        if (Stack() != below)
            continue; // the back key left the road; the taps below need it
        // The opening button twice in a frame and once more: one window.
        // (A third tap on an opening button that stays in sight, as the pause button does, may close
        // the window again: that is the button's work.)
        if (!road->open.empty())
            Hammer(road->open, true);
        else
            road->raise();
        ASSERT_TRUE(Until([&] { return EndsWith(Stack(), road->top) && Settled(); }, 75 * 60)) << Stack();
        host->Step(c.reveal);
        EXPECT_EQ(Count(Stack(), road->top), 1) << Stack();
        const auto start = Balances();

        // The main button the same way: it does its work once.
        Hammer(c.press);
        EXPECT_TRUE(Until([&] { return Stack() == c.after && Settled(); }, 900)) << Stack();
        host->Step(30);
        EXPECT_EQ(Stack(), c.after);
        const auto now = Balances();
        EXPECT_EQ(now.at(GameResourceId::SoftCurrency), start.at(GameResourceId::SoftCurrency) + c.soft);
        EXPECT_EQ(now.at(GameResourceId::HardCurrency), start.at(GameResourceId::HardCurrency) + c.hard);
        EXPECT_EQ(now.at(GameResourceId::Lives), start.at(GameResourceId::Lives) + c.lives);
        EXPECT_FALSE(Lock().IsLocked());

        // And the game still answers.
        host->Step(60);
        if (!c.later.empty()) {
            ASSERT_TRUE(TapWhenThere(c.later)) << c.later;
            EXPECT_TRUE(Until([&] { return Stack() == c.laterStack && Settled(); }, 900)) << Stack();
        }
        for (const auto& record : log.Records())
            EXPECT_NE(record.level, runtime::LogLevel::Error) << record.text;
        EXPECT_FALSE(startup->Failure());
    }
}

} // namespace
