// The mission's windows over the game's templates: the goals briefing's timed slide under the input
// lock, the pause window's time stop, toggles and give-up, the win window's double reward, and the
// lose window's choices.
#include "ecs/entity.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission_view/screens/mission_goal_widget.hpp"
#include "game/mission_view/screens/mission_goals_screen.hpp"
#include "game/mission_view/screens/mission_lose_screen.hpp"
#include "game/mission_view/screens/mission_pause_screen.hpp"
#include "game/mission_view/screens/mission_screen.hpp"
#include "game/mission_view/screens/mission_win_screen.hpp"
#include "game/shell/api/location_models.hpp"
#include "mission_screens_fixture.hpp"
#include "ui/controls/ui_toggle_button.hpp"
#include "ui/widgets/close_title_widgets.hpp"

namespace game::testing {
namespace {

namespace SM = ui::ScreenManagerExtensions;

// Each test calls Ready first and returns when it reports false, because the boosters and goals
// the windows read are then not in place.
class MissionWindowsTest : public MissionScreensTest {
protected:
    // The size defaults to 1280 by 720; the screenshot test passes its own. Boosters and goals go
    // in before Finish, and a failed Start skips all three.
    bool Ready(int width = 1280, int height = 720) {
        if (!Start(width, height))
            return false;
        PutBoosters();
        // The first number is the target and the second the amount reached, so 300, 320 means 320
        // coins earned of 300 wanted. The briefing and the lose window show the targets, the win
        // window the amounts reached. The two limits have no description, and no window is
        // expected to give them a row.
        PutGoals({Goal("time", QuestViewType::TimeLimit, 120, 120),
                  Goal("limit", QuestViewType::CustomersLimit, 12),
                  Goal("earned", QuestViewType::EarnedSoft, 300, 320, "Quest/EarnedSoft/Description"),
                  Goal("served", QuestViewType::CustomersServed, 12, 14, "Quest/CustomersServed/Description"),
                  Goal("perfect", QuestViewType::PerfectService, 1, 1, "Quest/PerfectService/Description")});
        Finish();
        return true;
    }
    // The difficulty is written into the fixture's mission on each call, so a call without the
    // second argument turns it back to false instead of keeping the last value.
    std::shared_ptr<MissionWinScreenArgs> WinArgs(double earned, bool hard = false) {
        mission.IsDifficult = hard;
        return std::make_shared<MissionWinScreenArgs>(EndMissionInfo(earned, mission));
    }
    // A member rather than a local of WinArgs, so it still exists while a window opened with those
    // arguments is on screen.
    MissionModel mission;
};

TEST_F(MissionWindowsTest, TheBriefingSlidesInAtTimeScaleZeroHoldsTheLockTwoSecondsAndLeaves) {
    if (!Ready())
        return;
    // Scaled time stands still from here on, so the slide and the hold can end only if they count
    // unscaled time.
    Host().GetWorld().GetTime().timeScale = 0;
    auto& lock = Get<LockScreenView>();
    auto done = SM::ShowAndWaitAsync<MissionGoalsScreen>(*screens);
    // Checked before any step: the lock has to be taken within the call that shows the window, not
    // a frame later.
    EXPECT_TRUE(lock.IsLocked());
    MissionGoalsView& view = Get<MissionGoalsView>();
    std::vector<std::string> rows;
    // Inactive rows are skipped, so the view may hold more rows than there are goals to list.
    for (const auto& row : view._missionGoals)
        if (row->Owner().ActiveSelf())
            rows.push_back(row->Desc());
    EXPECT_EQ(rows, (std::vector<std::string>{"Earn 300 coins", "Serve 12 customers",
                                              "Serve 1 customer before they lose a single heart"}));
    EXPECT_TRUE(view._separator->ActiveSelf());
    // Sixty steps make a second, so this is half a second in; by then the content has to be within
    // half a unit of its resting point.
    Host().Step(30);
    EXPECT_NEAR(view._content->AnchoredPosition().y, view._showPointY, 0.5f);
    // The back key must not cut the briefing short, which the check after the next 60 steps
    // proves.
    Host().PressKey(engine::Key::Escape);
    Host().Step(60); // 1.5 s in: still up
    EXPECT_FALSE(done.IsCompleted());
    // The 90 steps already made are 1.5 s, and up to 90 more are allowed, so the wait has to end
    // within 3 s of the start.
    ASSERT_TRUE(Host().StepUntil([&] { return done.IsCompleted(); }, 90));
    // The awaited task ends before the window is gone: code that resumes on it still runs under
    // the input lock until the slide-out is over.
    EXPECT_TRUE(lock.IsLocked()) << "until the slide-out has ended";
    Host().Step(30);
    EXPECT_FALSE(lock.IsLocked()) << "released once the slide-out ended";
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

TEST_F(MissionWindowsTest, PauseStopsTimeShowsTheRealVolumesAndTogglesThem) {
    if (!Ready())
        return;
    // The pause title counts from one, so index 0 reads "Mission 1". The win window prints the
    // index as it stands.
    Game().Set<CCurrentMissionIndex>(0);
    (void)SM::ShowAsync<MissionPauseScreen>(*screens);
    Host().Step(20);
    MissionPauseView& view = Get<MissionPauseView>();
    // The window has opened and takes taps while the time scale is 0, so nothing in it may depend
    // on scaled time.
    EXPECT_EQ(Host().GetWorld().GetTime().timeScale, 0);
    EXPECT_EQ(view._titleView->_lbTitle->Text(), "Mission 1");
    EXPECT_TRUE(view.SoundToggle());
    EXPECT_FALSE(view.MusicToggle()) << "the music is off, and so is its toggle from the start";
    // Each tap has to change both the volume and the toggle's look: music goes from 0 to 1 here
    // and back to 0 with the next tap.
    Host().Tap("UiRoot/MissionPause/MusicRow/Toggle");
    EXPECT_EQ(sound.music, 1);
    EXPECT_TRUE(view.MusicToggle());
    Host().Tap("UiRoot/MissionPause/MusicRow/Toggle");
    EXPECT_EQ(sound.music, 0);
    EXPECT_FALSE(view.MusicToggle());
    // Leaving by the back key counts as resuming: time runs at 1 again and no failure is recorded.
    Host().PressKey(engine::Key::Escape);
    Host().Step(30);
    EXPECT_FALSE(SM::IsInStack<MissionPauseScreen>(*screens));
    EXPECT_EQ(Host().GetWorld().GetTime().timeScale, 1);
    EXPECT_EQ(fail.fails, 0);
}

TEST_F(MissionWindowsTest, GivingUpFailsTheMissionOnceAfterHalfASecondUnlessItFinishedMeanwhile) {
    if (!Ready())
        return;
    // The plain round comes first and raises the failure count by one; in the second round the
    // mission ends during the delay, and the count has to stay.
    for (bool finishedMeanwhile : {false, true}) {
        SCOPED_TRACE(finishedMeanwhile);
        // The first round leaves the mission finished, so the flag is cleared before the window
        // opens again.
        Mission().SetFlag<CMissionFinished>(false);
        // Failures add up over both rounds, so each round compares with the count it started from.
        const int before = fail.fails;
        (void)SM::ShowAsync<MissionPauseScreen>(*screens);
        Host().Step(20);
        Host().Tap("UiRoot/MissionPause/Stop");
        // The window is already closing, so this tap must not queue a second failure.
        Host().Tap("UiRoot/MissionPause/Stop"); // a second tap while closing
        // Ten steps are about 0.17 s, inside the half-second delay: the window has given time
        // back, but the failure is still to come.
        Host().Step(10);
        EXPECT_EQ(Host().GetWorld().GetTime().timeScale, 1) << "the mission runs on meanwhile";
        EXPECT_EQ(fail.fails, before);
        // Set between the tap and the end of the delay, so the finish flag has to be looked at
        // when the delay ends, not when the button is tapped.
        if (finishedMeanwhile)
            Mission().SetFlag<CMissionFinished>(true);
        // Together with the ten steps before, this makes about 0.67 s, past the half second.
        Host().Step(30);
        EXPECT_EQ(fail.fails, before + (finishedMeanwhile ? 0 : 1));
        EXPECT_TRUE(Mission().Has<CMissionFinished>());
    }
    // The total for both rounds, not one for each.
    EXPECT_EQ(clues.hidden, 1);
}

TEST_F(MissionWindowsTest, TheDoubleRewardShowsFromTheConfiguredMissionAndPaysOncePerVideo) {
    if (!Ready())
        return;
    // The view can be fetched before its window is shown, and the same one serves both showings
    // below.
    MissionWinView& view = Get<MissionWinView>();
    // Left over from earlier defeats; showing the win has to remove it, where the lose window adds
    // to it.
    Game().Set<CReplayCount>(2);
    Game().Set<CCurrentMissionIndex>(4);
    auto first = SM::ShowAndWaitAsync<MissionWinScreen>(*screens, WinArgs(120));
    Host().Step(20);
    EXPECT_FALSE(Game().Has<CReplayCount>());
    EXPECT_EQ(effects.played, (std::vector<std::string>{"audio/win"}));
    EXPECT_EQ(Game().Get<CEnterLocationAction>(AutoAction::None), AutoAction::ForceOpenUpgrades);
    EXPECT_FALSE(view._btAds->Owner().ActiveSelf()) << "before mission 5 of the first location";
    EXPECT_EQ(view._titleView->_lbTitle->Text(), "Mission 4 complete!");
    EXPECT_EQ(view._txtMainGoalAmount->Text(), "120");
    std::vector<std::string> amounts;
    for (const auto& row : view._goalWins)
        if (row->Owner().ActiveSelf())
            amounts.push_back(row->Amount());
    // These are the amounts reached, so the customers row reads 14 although the target was 12.
    EXPECT_EQ(amounts, (std::vector<std::string>{"14", "1"})) << "no row for the earnings";
    EXPECT_FALSE(view._goalWins[1]->_withCounter->ActiveSelf()) << "a one-item goal shows its icon";
    Host().PressKey(engine::Key::Escape);
    ASSERT_TRUE(Host().StepUntil([&] { return first.IsCompleted(); }, 60));

    // Index 5 is the first at which the double button appears; index 4 above was one short.
    Game().Set<CCurrentMissionIndex>(5);
    // A known balance to start from: the video adds the 120 earned once more, giving 620, while
    // the label shows the doubled 240.
    CGameResourcesExtensions::Set(Game(), GameResourceId::SoftCurrency, 500);
    auto second = SM::ShowAndWaitAsync<MissionWinScreen>(*screens, WinArgs(120));
    Host().Step(20);
    ASSERT_TRUE(view._btAds->Owner().ActiveSelf());
    Host().Tap("UiRoot/MissionWin/Buttons/Double");
    Host().Tap("UiRoot/MissionWin/Buttons/Double");
    // An assertion that stops the test, since the next lines index the first placement and the
    // first video.
    ASSERT_EQ(purchases.videos.size(), 1u) << "a double tap starts one video";
    EXPECT_EQ(purchases.placements[0], "AdDoubleReward");
    // The video ends when the test says so; the two steps after it let the waiting code pay out.
    purchases.videos[0].SetResult();
    Host().Step(2);
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::SoftCurrency), 620);
    EXPECT_EQ(view._txtMainGoalAmount->Text(), "240");
    EXPECT_FALSE(view._btAds->Owner().ActiveSelf());
    Host().Tap("UiRoot/MissionWin/Buttons/Continue");
    ASSERT_TRUE(Host().StepUntil([&] { return second.IsCompleted(); }, 60));
    // One for each showing, though the first was closed by the back key and the second by
    // Continue.
    EXPECT_EQ(finance.unsubscribed, 2);
}

TEST_F(MissionWindowsTest, AVideoThatFailsPaysNothingAndOneThatEndsAfterTheCloseStillPays) {
    if (!Ready())
        return;
    MissionWinView& view = Get<MissionWinView>();
    Game().Set<CCurrentMissionIndex>(7);
    auto shown = SM::ShowAndWaitAsync<MissionWinScreen>(*screens, WinArgs(50));
    Host().Step(20);
    Host().Tap("UiRoot/MissionWin/Buttons/Double");
    // A cancelled video arrives as an exception on the awaited task. It must leave the balance at
    // 0 and the button usable, which the next tap proves by starting a second video.
    purchases.videos[0].SetException(std::make_exception_ptr(runtime::OperationCanceledException()));
    Host().Step(2);
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::SoftCurrency), 0);
    EXPECT_TRUE(view._btAds->Owner().ActiveSelf()) << "may try again";
    Host().Tap("UiRoot/MissionWin/Buttons/Double");
    ASSERT_EQ(purchases.videos.size(), 2u);
    // Closes the window while the second video is still running.
    Host().Tap("UiRoot/MissionWin/Buttons/Continue");
    ASSERT_TRUE(Host().StepUntil([&] { return shown.IsCompleted(); }, 60));
    // The window's task is already complete here, so the payment of 50 cannot hang on the window
    // being open.
    purchases.videos[1].SetResult();
    Host().Step(2);
    EXPECT_EQ(CGameResourcesExtensions::Get(Game(), GameResourceId::SoftCurrency), 50);
}

TEST_F(MissionWindowsTest, TheLoseWindowCountsReplaysAndLeavesTheChoiceForTheLocation) {
    if (!Ready())
        return;
    // A null tap stands for the back key, which has no widget path.
    struct Case {
        const char* tap;
        AutoAction expected;
    };
    // The close button and the back key have to leave the same action, one that differs from the
    // Upgrades button's.
    const Case cases[] = {{"UiRoot/MissionLose/Retry", AutoAction::AutostartMission},
                          {"UiRoot/MissionLose/Upgrades", AutoAction::OpenUpgrades},
                          {"UiRoot/MissionLose/Window/Close", AutoAction::ForceOpenUpgrades},
                          {nullptr, AutoAction::ForceOpenUpgrades}};
    // The replay count is not cleared between rounds, so after the nth showing it has to read n,
    // up to 4.
    int shows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap ? c.tap : "back key");
        auto done = SM::ShowAndWaitAsync<MissionLoseScreen>(*screens);
        Host().Step(20);
        ++shows;
        if (c.tap)
            Host().Tap(c.tap);
        else
            Host().PressKey(engine::Key::Escape);
        ASSERT_TRUE(Host().StepUntil([&] { return done.IsCompleted(); }, 60));
        Host().Step(20);
        EXPECT_EQ(Game().Get<CEnterLocationAction>(AutoAction::None), c.expected);
        EXPECT_EQ(Game().Get<CReplayCount>(0), shows);
    }
    EXPECT_EQ(effects.played, std::vector<std::string>(4, "audio/lose")) << "once each showing";
    // Read after the last window has closed: a row's own active flag and text outlast the hiding.
    // The rows give the targets 300 and 12, not the 320 and 14 reached, and the target of 1 is
    // shown as an icon without text.
    MissionLoseView& view = Get<MissionLoseView>();
    std::vector<std::string> targets;
    for (const auto& row : view._missionGoals)
        if (row->Owner().ActiveSelf())
            targets.push_back(row->TextShown() ? row->Text() : "(icon)");
    EXPECT_EQ(targets, (std::vector<std::string>{"300", "12", "(icon)"}));
}

// Every window at 16:9, 20:9 and 4:3 in both languages, for a look at clipped or overlapping text.
class MissionScreenshots : public MissionWindowsTest,
                           public ::testing::WithParamInterface<std::pair<int, int>> {};

// The pictures are for the eye; what the test itself asserts is that each awaited window closes in
// time.
TEST_P(MissionScreenshots, EveryWindowInBothLanguages) {
    const auto [width, height] = GetParam();
    if (!Ready(width, height))
        return;
    CGameResourcesExtensions::Set(Game(), GameResourceId("CloseAllOrders"), 3);
    Game().Set<CCurrentMissionIndex>(11);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (const char* language : {"English", "Russian"}) {
        // Switched before any window of the round is shown, so they all open in the new language.
        texts->SetCurrentLanguage(language);
        // Gives, for example, "_English_1280x720", which keeps the shots of different languages
        // and sizes from overwriting each other.
        const std::string suffix = std::string("_") + language + "_" + size;
        (void)SM::ShowAsync<MissionScreen>(*screens);
        Host().Step(20);
        auto goals = SM::ShowAndWaitAsync<MissionGoalsScreen>(*screens);
        // Forty steps are about 0.67 s: the slide-in is over and the two-second hold still runs,
        // so the shot has the briefing at rest over the HUD.
        Host().Step(40);
        Shoot("mission_hud_goals" + suffix);
        ASSERT_TRUE(Host().StepUntil([&] { return goals.IsCompleted(); }, 200));
        // The task completes before the slide-out does, so these steps clear the briefing out of
        // the HUD's own shot.
        Host().Step(40);
        Shoot("mission_hud" + suffix);

        auto pause = SM::ShowAndWaitAsync<MissionPauseScreen>(*screens);
        Host().Step(30);
        Shoot("mission_pause" + suffix);
        Host().PressKey(engine::Key::Escape);
        ASSERT_TRUE(Host().StepUntil([&] { return pause.IsCompleted(); }, 60));

        // The Russian round shows a difficult mission and the English one a plain mission, so both
        // kinds are pictured. Comparing with a std::string compares the text, not the pointers.
        auto win = SM::ShowAndWaitAsync<MissionWinScreen>(*screens,
                                                          WinArgs(1250, language == std::string("Russian")));
        Host().Step(30);
        Shoot("mission_win" + suffix);
        Host().PressKey(engine::Key::Escape);
        ASSERT_TRUE(Host().StepUntil([&] { return win.IsCompleted(); }, 60));

        auto lose = SM::ShowAndWaitAsync<MissionLoseScreen>(*screens);
        Host().Step(30);
        Shoot("mission_lose" + suffix);
        Host().PressKey(engine::Key::Escape);
        ASSERT_TRUE(Host().StepUntil([&] { return lose.IsCompleted(); }, 60));
        (void)SM::HideAsync<MissionScreen>(*screens);
        // Lets the HUD go before the next language shows it again.
        Host().Step(20);
    }
}

// The height stays at 720 and the width sets the ratio: 1600 / 720 is 20:9 and 960 / 720 is 4:3.
INSTANTIATE_TEST_SUITE_P(Sizes, MissionScreenshots,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1600, 720}, std::pair{960, 720}));

} // namespace
} // namespace game::testing
