// The heads-up display over the game's templates: booster stock and looks, taps, running boosters,
// the visibility flags, the pause button at the mission's end, the tall layout, and the goals panel
// with its customers counter and counting bar.
#include "ecs/entity.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/screens/mission_booster_widget.hpp"
#include "game/mission_view/screens/mission_main_mediator.hpp"
#include "game/mission_view/screens/mission_main_view.hpp"
#include "game/mission_view/screens/mission_pause_screen.hpp"
#include "game/mission_view/screens/mission_screen.hpp"
#include "game/mission_view/screens/quest_widgets.hpp"
#include "game/mission_view/screens/quests_mediator.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "mission_screens_fixture.hpp"
#include "runtime/log.hpp"

namespace game::testing {
namespace {

namespace SM = ui::ScreenManagerExtensions;

// Puts the mission display on screen with the default boosters and maps a widget's place in the
// panel to its booster model. Widgets are looked up through the mediator by model, so the helpers
// need a Show that has succeeded.
class MissionHudTest : public MissionScreensTest {
protected:
    bool Show(int width = 1280, int height = 720) {
        // Start fails only where no headless host can be made; each test then returns before its
        // first assertion.
        if (!Start(width, height))
            return false;
        // The boosters go into the game data before the window is built from it.
        PutBoosters();
        Finish();
        // The task is only started here and kept as a member, so a test can ask later whether it
        // completed. The frames stepped next give it time to run.
        shown = SM::ShowAsync<MissionScreen>(*screens);
        Host().Step(20);
        return true;
    }
    void Own(const std::string& id, double amount) {
        CGameResourcesExtensions::Set(Game(), GameResourceId(id), amount);
    }
    MissionMainMediator& Main() { return Get<MissionScreen>().Main(); }
    MissionBoosterWidget& Widget(std::size_t i) { return *Main().WidgetOf(*inMission(i)); }
    // Skips the before-mission booster at index 1, so places 0, 1 and 2 stand for boosters 0, 2
    // and 3. Widget(1) is therefore ResetCustomerTimers, not AutoWatering. It needs PutBoosters
    // first, since at() throws on an empty list.
    const BoosterModel* inMission(std::size_t i) {
        static const std::size_t order[] = {0, 2, 3};
        return boosters.at(order[i]).get();
    }
    runtime::Task<> shown;
};

TEST_F(MissionHudTest, StockIsCappedAndTruncatedAndDecidesTheLookAndTheTap) {
    if (!Show())
        return;
    // A stock of 150 is shown as 99, the cap. A stock of 0.7 is cut to 0 rather than rounded to 1,
    // and the booster is then offered for purchase although the amount is above zero.
    Own("CloseAllOrders", 150);
    Own("ResetCustomerTimers", 0.7);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(Main().BoostersOnTop()) << "16:9 is wide";
    EXPECT_EQ(Widget(0).AmountText(), "99");
    EXPECT_EQ(Widget(0).BoostState(), BoosterState::Normal);
    EXPECT_EQ(Widget(1).AmountText(), "0");
    EXPECT_EQ(Widget(1).BoostState(), BoosterState::Purchasable);
    EXPECT_EQ(Main().WidgetOf(*boosters[1]), nullptr) << "a before-mission booster has no widget here";

    // The path names the Normal look, the one a stocked booster shows. The fake controller only
    // records the id, so the stock is still 150 after the tap.
    Host().Tap("UiRoot/MissionHud/Main/BoostersRight/Booster1/Normal");
    EXPECT_EQ(boosterUse.used, (std::vector<std::string>{"CloseAllOrders"}));
}

TEST_F(MissionHudTest, ARunningBoosterShowsItsTimeKeepsItsLookThroughEarningsAndEndsByItsStock) {
    if (!Show())
        return;
    Own("CloseAllOrders", 2);
    // A running booster is an entity of the mission context that carries both the model and a
    // timer. The timer is changed in place through a reference, so CommitChanges is what announces
    // the 65 seconds, read as one minute and five.
    auto& e = Mission().CreateEntity();
    e.Set<CActiveBooster>(inMission(0));
    auto& timer = e.Add<CTimeoutTimer>();
    timer.Current = 65;
    e.CommitChanges<CTimeoutTimer>();
    EXPECT_EQ(Widget(0).BoostState(), BoosterState::Active);
    EXPECT_TRUE(Widget(0).TimerVisible());
    EXPECT_EQ(Widget(0).TimerText(), "1:05");

    // Any change of resources can make the widgets look at their stock again; a running booster
    // has to stay Active through it.
    Own("Soft", 40); // coins from a customer
    EXPECT_EQ(Widget(0).BoostState(), BoosterState::Active);

    // A filter that now refuses display is not asked when the booster ends.
    std::static_pointer_cast<AllowFilter>(boosters[0]->_viewFilters[0])->allow = false;
    // Taking the timer away ends the booster. The look then comes from the stock of 2, so it is
    // Normal and not Disabled, even with the filter refusing.
    e.Remove<CTimeoutTimer>();
    EXPECT_EQ(Widget(0).BoostState(), BoosterState::Normal);
    EXPECT_FALSE(Widget(0).TimerVisible());

    // The capture has to exist before the timer is committed, since that is when the error is
    // logged.
    runtime::LogCapture log;
    // This model is not in the game data, so the display made no widget for it. Its timer must
    // lead to a logged error and not to a crash.
    auto other = std::make_shared<BoosterModel>();
    other->_id = app::DbEntityId("Unknown");
    auto& stray = Mission().CreateEntity();
    stray.Set<CActiveBooster>(other.get());
    stray.Add<CTimeoutTimer>();
    stray.CommitChanges<CTimeoutTimer>();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Unknown hasn't needed view"));
}

TEST_F(MissionHudTest, ARefusedBoosterIsDisabledAndExplainsItself) {
    if (!Start())
        return;
    // Every filter refuses here. Show puts boosters that may be displayed, so this test goes
    // through the steps itself.
    PutBoosters(false);
    Finish();
    auto shownTask = SM::ShowAsync<MissionScreen>(*screens);
    Host().Step(20);
    MissionBoosterWidget& widget = *Get<MissionScreen>().Main().WidgetOf(*boosters[0]);
    EXPECT_EQ(widget.BoostState(), BoosterState::Disabled);
    // A disabled booster still takes taps: they open its hint instead of using it.
    Host().Tap("UiRoot/MissionHud/Main/BoostersRight/Booster1/Disabled");
    Host().Step(2);
    ASSERT_TRUE(widget._hint->Owner().ActiveSelf());
    EXPECT_EQ(widget._hint->_text->Text(), "This booster opens later in the game");
}

TEST_F(MissionHudTest, FlagsShowThePanelAndPauseAndThePauseButtonStopsWorkingOnceTheMissionHasFinished) {
    if (!Show())
        return;
    MissionMainView& view = Get<MissionMainView>();
    EXPECT_TRUE(view._boosterPanelRight->ActiveSelf());
    EXPECT_FALSE(view._boosterPanelTop->ActiveSelf());
    // Set replaces the whole set of flags that Start gave, so leaving out MissionBoosters hides
    // the panel while the pause button stays.
    Game().Set<CAvailableShowViews>(TutorialViewType::MissionPause);
    EXPECT_FALSE(view._boosterPanelRight->ActiveSelf());
    EXPECT_TRUE(view._btPause->Owner().ActiveSelf());
    Game().Set<CAvailableShowViews>(TutorialViewType::MissionPause | TutorialViewType::MissionBoosters);
    EXPECT_TRUE(view._boosterPanelRight->ActiveSelf());

    // The check looks through the whole stack, so a pause window opened beneath another one would
    // be noticed too.
    Mission().SetFlag<CMissionFinished>(true);
    Host().Tap("UiRoot/MissionHud/Main/Pause");
    Host().Step(5);
    EXPECT_FALSE(SM::IsInStack<MissionPauseScreen>(*screens));
    // The same tap works once the flag is cleared, which shows that the flag, and not a wrong
    // path, stopped the first one.
    Mission().SetFlag<CMissionFinished>(false);
    Host().Tap("UiRoot/MissionHud/Main/Pause");
    Host().Step(5);
    EXPECT_TRUE(SM::IsOnTop<MissionPauseScreen>(*screens));

    Host().PressKey(engine::Key::Escape); // closes the pause window, but never the display
    Host().Step(30);
    // With the pause window gone the display itself is on top, and this second press must leave it
    // there.
    Host().PressKey(engine::Key::Escape);
    Host().Step(30);
    EXPECT_TRUE(SM::IsOnTop<MissionScreen>(*screens));
}

TEST_F(MissionHudTest, ATallScreenPutsTheBoostersOnTopAndTheTutorialFindsThemThere) {
    // 960 by 720 is 4:3, about 1.33, against 1.78 for the default size; the narrower shape moves
    // the boosters to the top panel.
    if (!Show(960, 720))
        return;
    MissionMainView& view = Get<MissionMainView>();
    EXPECT_TRUE(Main().BoostersOnTop());
    EXPECT_TRUE(view._boosterPanelTop->ActiveSelf());
    EXPECT_FALSE(view._boosterPanelRight->ActiveSelf());
    auto panel = Main().GetTutorialViewAsync(TutorialViewName::BoosterPanel, std::nullopt);
    EXPECT_EQ(panel.Result().Get(), view._boosterPanelTop.Get());
    // The speed booster is the third one usable in a mission, so it has index 2 among the widgets
    // although it is boosters[3] in the data.
    auto speed = Main().GetTutorialViewAsync(TutorialViewName::BoosterMissionSpeed, std::nullopt);
    EXPECT_EQ(speed.Result().Get(), &view._boosterTop[2]->BtNormal()->Owner());
    // The result is dropped, so the exception has to come from the call itself and not from a task
    // that failed.
    try {
        (void)Main().GetTutorialViewAsync(TutorialViewName::UpgradeShop, std::nullopt);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Failed to find booster: UpgradeShop");
    }
}

// Adds no members, only a suite of its own. Its tests run the setup step by step, to have their
// goals in the mission data before the window is shown.
class GoalsPanelTest : public MissionHudTest {};

TEST_F(GoalsPanelTest, TheTimeLimitComesFirstWithTheCustomersStillToComeAndTheCustomerLimitHasNoWidget) {
    if (!Start())
        return;
    PutBoosters();
    // The time limit is put last on purpose of the check below: its widget has to come first
    // whatever the order in the table.
    auto earned = Goal("earned", QuestViewType::EarnedSoft, 300, 0);
    auto limit = Goal("limit", QuestViewType::CustomersLimit, 12, 0);
    auto time = Goal("time", QuestViewType::TimeLimit, 120, 120);
    PutGoals({earned, limit, time});
    Mission().Set<CCustomersLimit>(12);
    Finish();
    auto shownTask = SM::ShowAsync<MissionScreen>(*screens);
    Host().Step(20);
    QuestsMediator& quests = Get<MissionScreen>().Quests();
    auto widgets = quests.Widgets();
    // Three goals give two widgets. The customer limit appears only as the counter inside the time
    // widget.
    ASSERT_EQ(widgets.size(), 2u);
    auto* timeWidget = dynamic_cast<TimeLimitQuestWidget*>(widgets[0]);
    ASSERT_NE(timeWidget, nullptr);
    ASSERT_NE(dynamic_cast<ProgressbarQuestWidget*>(widgets[1]), nullptr);
    EXPECT_EQ(timeWidget->_timer->Text(), "2:00");
    EXPECT_EQ(timeWidget->_customersVisitCounter->_txtCounter->Text(), "12");
    EXPECT_TRUE(timeWidget->_customersVisitCounter->_txtCounter->Owner().ActiveSelf());
    // The counter shows the limit less the visits: 12 - 0 = 12 at first, now 12 - 1 = 11.
    Mission().Set<CCustomersVisit>(1);
    EXPECT_EQ(timeWidget->_customersVisitCounter->_txtCounter->Text(), "11");
    // Report raises the progress event at once, so the text can be checked without stepping a
    // frame.
    time->Report(65);
    EXPECT_EQ(timeWidget->_timer->Text(), "1:05");
    // The text follows the whole seconds, also when a frame's report stays within one.
    time->Report(64.7);
    EXPECT_EQ(timeWidget->_timer->Text(), "1:04");
    // 64.7 and 64.1 both lie within second 64, so the text must not change between them.
    time->Report(64.1);
    EXPECT_EQ(timeWidget->_timer->Text(), "1:04");
    time->Report(59.9);
    EXPECT_EQ(timeWidget->_timer->Text(), "0:59");
    EXPECT_EQ(Visual().AllOf<VQuestParticleTarget>().count(), 1) << "earnings give a particle target";
}

TEST_F(GoalsPanelTest, ACountReachesItsValueWhileATimeLimitReportsEveryFrameAndServedCustomersJump) {
    if (!Start())
        return;
    PutBoosters();
    auto earned = Goal("earned", QuestViewType::EarnedSoft, 300, 100);
    auto served = Goal("served", QuestViewType::CustomersServed, 20, 0);
    auto time = Goal("time", QuestViewType::TimeLimit, 120, 120);
    // A target of 1 makes IsOneItemTarget true, which selects the widget without a count.
    auto one = Goal("one", QuestViewType::EarnedSoft, 1, 0);
    auto discarded = Goal("bin", QuestViewType::ItemsDiscarded, 10, 3);
    PutGoals({earned, served, time, one, discarded});
    Finish();
    auto shownTask = SM::ShowAsync<MissionScreen>(*screens);
    Host().Step(20);
    auto widgets = Get<MissionScreen>().Quests().Widgets();
    ASSERT_EQ(widgets.size(), 5u);
    // By kind: time, both earnings (table order), served, discarded; a one-item goal shows its icon only.
    auto* earnedBar = dynamic_cast<ProgressbarQuestWidget*>(widgets[1]);
    EXPECT_NE(dynamic_cast<ConditionQuestWidget*>(widgets[2]), nullptr);
    auto* servedBar = dynamic_cast<ProgressbarQuestWidget*>(widgets[3]);
    ASSERT_TRUE(servedBar && earnedBar);
    EXPECT_EQ(dynamic_cast<ProgressQuestWidget*>(widgets[4])->_value->Text(), "3/10");
    EXPECT_EQ(earnedBar->Text(), "100/300");

    // Both goals are reported in the same frame. The served count is read before any step and is
    // already 4, while the earnings start to move from 100 towards 150.
    earned->Report(150);
    served->Report(4);
    EXPECT_EQ(servedBar->Text(), "4/20");
    Host().Step(20);
    EXPECT_NE(earnedBar->Text(), "150/300") << "counts up";
    // The time limit reports in each of these frames, the last time with 120 - 69/60 = 118.85.
    // Reports from one goal must not restart or hold up the count of another, so the earnings have
    // to arrive within these 70 frames.
    for (int frame = 0; frame < 70; ++frame) {
        time->Report(120 - frame / 60.0f);
        Host().Step();
    }
    EXPECT_EQ(earnedBar->Text(), "150/300");
}

} // namespace
} // namespace game::testing
