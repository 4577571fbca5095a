// The game stopped dead (the process gone, no pause or quit event) while each screen is shown: what was
// bought or won before it must come back with the next start. One life runs from a first start
// through the hub, the shop right after a purchase, the delivery popup, the briefing, the mission's
// heads-up display, its pause window, its lose and win windows and the settings, with a stop at each.
#include "game/shell/api/game_data.hpp"
#include "journey_fixture.hpp"
#include "play/player/test_player.hpp"

namespace {

class JourneyStopTest : public play::JourneyFixture {
protected:
    /// Stops on the screen shown now, starts again and waits for the hub; the profile as it came back.
    /// The frame after the last tap runs first: a purchase is written on the frame after it is paid, as
    /// a write in the middle of it would keep the coins spent without what they bought.
    play::Profile StopAndStart() {
        host->Step(1);
        Restart(options);
        EXPECT_TRUE(AtHub()) << Why();
        if (Visible("UiRoot/DeliveredOrder")) // a delivery that ended while the game was away
            EXPECT_TRUE(CloseDeliveredPopup());
        return Snapshot();
    }
    bool IntoMission() {
        return TapWhenThere(std::string(Hub) + "/Play") && TapWhenThere("UiRoot/Briefing/Window/Play", 600) &&
               Reach<game::PlayMissionGameState>(900) && AwaitVisible("UiRoot/MissionHud/Main/Pause");
    }
    /// Keeps the delivery times apart: they run on the wall clock and only ever shrink.
    static void ExpectSameBut(const play::Profile& before, const play::Profile& after) {
        EXPECT_EQ(after, before);
        for (const auto& [id, left] : before.remain) {
            ASSERT_TRUE(after.remain.contains(id)) << id;
            EXPECT_LE(after.remain.at(id), left) << id;
            EXPECT_GT(after.remain.at(id), left - 60) << id;
        }
    }

    engine::HeadlessOptions options{};
};

TEST_F(JourneyStopTest, DISABLED_NothingBoughtOrWonIsLostWhenTheGameStopsOnAnyScreen) {
    if (!Start(options))
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(ConsentAndHub()) << Why();
    const play::Profile first = Snapshot();

    // The hub: the consent given stays given.
    ExpectSameBut(first, StopAndStart());
    EXPECT_FALSE(Shown<game::GDPRScreen>());

    // The shop, right after a purchase: the free first level, then the paid second one on its way.
    ASSERT_TRUE(TapWhenThere(std::string(Hub) + "/Upgrade"));
    ASSERT_TRUE(Until([&] { return Shown<game::UpgradeScreen>(); })) << Why();
    ASSERT_TRUE(TapShopRow("buckets_price"));
    host->Step(10);
    Shot("stop_row");
    ASSERT_TRUE(TapWhenThere(std::string(Shop) + "/Window/Detail/Currency"));
    ASSERT_TRUE(Until([&] { return Snapshot().levels["buckets_price"] == 1; })) << Snapshot();
    host->Step(30);
    Shot("stop_free");
    ASSERT_TRUE(TapWhenThere(std::string(Shop) + "/Window/Detail/Currency"));
    ASSERT_TRUE(Until([&] { return Snapshot().deliveries.contains("buckets_price"); })) << Snapshot();
    Shot("stop_shop");
    const play::Profile bought = Snapshot();
    EXPECT_EQ(bought.soft, first.soft - 100);
    ExpectSameBut(bought, StopAndStart());

    // The delivery popup, after a free video ended the wait.
    ASSERT_TRUE(TapWhenThere(std::string(Hub) + "/Delivery"));
    ASSERT_TRUE(Until([&] { return Shown<game::UpgradeScreen>(); })) << Why();
    host->Step(70); // the shop prices the speed-up once a second
    Shot("stop_delivery");
    ASSERT_TRUE(TapWhenThere(std::string(Shop) + "/Window/Detail/Video"));
    ASSERT_TRUE(Until([&] { return Shown<game::DeliveredOrderScreen>(); }, 900)) << Snapshot();
    host->Step(60);
    Shot("stop_delivered");
    play::Profile delivered = StopAndStart();
    EXPECT_EQ(delivered.levels["buckets_price"], 2) << delivered;
    EXPECT_FALSE(delivered.deliveries.contains("buckets_price")) << delivered;
    delivered = Snapshot();

    // The briefing.
    ASSERT_TRUE(TapWhenThere(std::string(Hub) + "/Play"));
    ASSERT_TRUE(Until([&] { return Shown<game::IBeforeMissionBriefingScreen>(); }, 600)) << Why();
    ExpectSameBut(delivered, StopAndStart());

    // The heads-up display in the middle of a mission, then its pause window. The first missions
    // cost no heart, so a mission left this way changes nothing.
    ASSERT_TRUE(IntoMission()) << Why();
    host->Step(300);
    ExpectSameBut(delivered, StopAndStart());
    ASSERT_TRUE(IntoMission()) << Why();
    host->Tap("UiRoot/MissionHud/Main/Pause");
    ASSERT_TRUE(AwaitVisible("UiRoot/MissionPause/Stop"));
    ExpectSameBut(delivered, StopAndStart());

    // The lose window, the offers to go on turned down.
    ASSERT_TRUE(IntoMission()) << Why();
    ASSERT_TRUE(Until([&] { return Visible("UiRoot/MissionPaidContinuation/Leave"); }, 60 * 240));
    host->Tap("UiRoot/MissionPaidContinuation/Leave");
    ASSERT_TRUE(Until(
        [&] {
            return Visible("UiRoot/MissionLose/Retry") || Visible("UiRoot/VideoMissionContinuation/Leave");
        },
        600));
    if (Visible("UiRoot/VideoMissionContinuation/Leave"))
        host->Tap("UiRoot/VideoMissionContinuation/Leave");
    ASSERT_TRUE(AwaitVisible("UiRoot/MissionLose/Retry"));
    ExpectSameBut(delivered, StopAndStart());

    // The win window: the mission's pay and the next mission were kept when it came.
    play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
    ASSERT_TRUE(player.PlayFromHub()) << Why();
    const play::MissionRecord won = player.PlayMission({.stayOnWindow = true});
    ASSERT_TRUE(won.won) << "in " << won.seconds << " s";
    ASSERT_TRUE(AwaitVisible("UiRoot/MissionWin/Buttons/Continue"));
    Shot("stop_win");
    play::Profile winner = StopAndStart();
    EXPECT_GT(winner.soft, delivered.soft) << winner;
    EXPECT_EQ(winner.missionIndex, delivered.missionIndex + 1) << winner;
    // Every level held before is kept; the next mission's station comes with its free first level.
    for (const auto& [id, level] : delivered.levels)
        EXPECT_GE(winner.levels[id], level) << id << " " << winner;
    EXPECT_EQ(winner.hard, delivered.hard) << winner;
    EXPECT_EQ(winner.lives, delivered.lives) << winner;
    EXPECT_EQ(winner.deliveries, delivered.deliveries) << winner;
    delivered = winner;

    // The settings, the language just switched.
    ASSERT_TRUE(TapWhenThere(std::string(Panel) + "/Settings"));
    ASSERT_TRUE(AwaitVisible("UiRoot/Settings/Window/Language/Button"));
    host->Tap("UiRoot/Settings/Window/Language/Button");
    host->Step(10);
    play::Profile russian = delivered;
    russian.language = "Russian";
    ExpectSameBut(russian, StopAndStart());
    EXPECT_FALSE(startup->Failure());
}

} // namespace
