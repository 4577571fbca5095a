// The briefing and its two small windows in the running game: picks that survive a change of the
// player's resources, the way into the mission (once per showing, with the picks, after a heart from a
// video when none was left), and the boosters' explanations in their two groups.
#include "engine/widgets/label.hpp"
#include "game/location/windows/boosters_info_window.hpp"
#include "game/location/windows/buy_hearts_window.hpp"
#include "game/location/windows/window_widgets.hpp"
#include "game/shell/api/booster_models.hpp"
#include "ui/controls/ui_button.hpp"
#include "windows_fixture.hpp"

namespace windows_test {
namespace {

// Taps and lookups go by scene path, so renaming an object in the window's layout breaks these
// tests even when the behaviour is the same.
const std::string Briefing = "UiRoot/Briefing/Window";
const std::string Boosters = Briefing + "/Boosters";

// Shortcuts into the open briefing. The mediator gives the boosters in the order of the buttons,
// so index i means the same booster in Look, in Id and in the path of the i-th button.
class BriefingTest : public WindowsTest {
protected:
    // Dereferenced without a check, so the briefing has to be open before this or the helpers
    // built on it are used.
    game::BeforeMissionBriefingMediator& Mediator() { return *Get<game::BeforeMissionBriefingMediator>(); }
    game::BeforeMissionBriefingView& View() { return *Get<game::BeforeMissionBriefingView>(); }
    game::BoosterLook Look(int i) { return View()._missionBooster.at(i)->Look(); }
    std::string Id(int i) { return Mediator().Boosters().at(i)->_id.ToString(); }
    // Points into the game's data, so the mission stays valid for the whole test and must be
    // copied before it is altered.
    const game::MissionModel* FirstMission() {
        return Data().Get<game::LocationModel>(app::DbEntityId("Location01")).Missions.at(0);
    }
};

TEST_F(BriefingTest, PicksSurviveAResourceChangeAndContinueEntersOnceWithThem) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    // The mission is set before the window opens, since the title, the goals and the choice of the
    // play button are read from it.
    locations->mission = FirstMission();
    EnableBoosterTags();
    ASSERT_TRUE(Open<game::BeforeMissionBriefingScreen>()) << startup->Failure().value_or("");
    ASSERT_EQ(Mediator().Boosters().size(), 3u);
    for (const auto* booster : Mediator().Boosters())
        EXPECT_EQ(booster->_usage, game::BoosterUsage::BeforeMission);
    EXPECT_EQ(Find(Briefing + "/Ribbon/Title")->GetComponent<engine::Label>()->Text(), "Mission 1");
    EXPECT_TRUE(Active(Briefing + "/Play"));
    EXPECT_FALSE(Active(Briefing + "/PlayHard"));
    EXPECT_TRUE(Active(Briefing + "/Goals/Goal0")) << "the first mission has goals";

    // The corner shop, which has pots, offers the self-watering booster; the seaside shop grows
    // nothing and keeps it switched off.
    ASSERT_EQ(Id(0), "AutoWatering");
    SetAmount(Id(0), 2);
    // An amount of zero makes the booster purchasable instead of normal, so the button then shows
    // a different object to tap.
    SetAmount(Id(1), 0);
    SetAmount(Id(2), 250); // shown capped at 99
    host->Step(2);
    EXPECT_EQ(Look(0), game::BoosterLook::Normal);
    EXPECT_EQ(Look(1), game::BoosterLook::Purchasable);
    EXPECT_EQ(Look(2), game::BoosterLook::Normal);
    EXPECT_EQ(Find(Boosters + "/Booster2/Amount/Text")->GetComponent<engine::Label>()->Text(), "99");
    // The shop is swapped under the open window and put back after the hint check, so the picks
    // that follow are made in the first shop again.
    locations->id = "Location03";
    SetAmount(Id(0), 3); // a resource change refreshes the looks
    host->Step(2);
    EXPECT_EQ(Look(0), game::BoosterLook::Disabled);
    // A disabled booster still takes the tap, but answers with a hint instead of being picked.
    host->Tap(Boosters + "/Booster0/Disabled");
    EXPECT_TRUE(Active(Boosters + "/Booster0/Hint"));
    locations->id = "Location01";

    host->Tap(Boosters + "/Booster2/Normal");
    // Booster 1 was at 0 and only purchasable; owning one brings back the normal look that the
    // next tap needs.
    SetAmount(Id(1), 1);
    host->Tap(Boosters + "/Booster1/Normal");
    host->Tap(Boosters + "/Booster1/Selected"); // and off again
    // Booster 2 is left as the single pick, while booster 1 has been picked and dropped again. The
    // list passed to the mission is later compared with exactly this.
    EXPECT_EQ(Look(2), game::BoosterLook::Selected);
    EXPECT_EQ(Look(1), game::BoosterLook::Normal);
    SetAmount("Soft", Amount("Soft") + 10); // any change of the resources refreshes the looks
    host->Step();
    EXPECT_EQ(Look(2), game::BoosterLook::Selected);

    // With hearts in stock the tap goes straight into the mission; at zero it would open the
    // hearts window instead.
    SetAmount("Lives", 3);
    host->Tap(Briefing + "/Play");
    host->Tap(Briefing + "/Play"); // a second tap before the state changes enters nothing more
    host->Step(5);
    // This stops the test when nothing was entered, because the next line reads the first entry.
    ASSERT_EQ(entry->entered.size(), 1u);
    EXPECT_EQ(entry->entered[0], (std::vector<std::string>{Id(2)}));
    EXPECT_EQ(Amount(Id(2)), 250) << "nothing is paid here";
}

TEST_F(BriefingTest, WithoutAHeartAVideoGivesOneAndTheMissionStartsWithoutAnotherTap) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    locations->mission = FirstMission();
    // The title shows the index plus one, so index 4 becomes "Mission 5".
    locations->index = 4;
    EnableBoosterTags();
    ASSERT_TRUE(Open<game::BeforeMissionBriefingScreen>());
    EXPECT_EQ(Find(Briefing + "/Ribbon/Title")->GetComponent<engine::Label>()->Text(), "Mission 5");
    SetAmount(Id(1), 1);
    // The pick is made before the hearts run out, to show that it outlives the trip through the
    // hearts window.
    host->Tap(Boosters + "/Booster1/Normal");
    SetAmount("Lives", 0);
    videos->SetAvailable(false);

    host->Tap(Briefing + "/Play");
    ASSERT_TRUE(Until([&] { return Shown<game::BuyHeartsScreen>(); }));
    auto* ads = Get<game::BuyHeartsView>()->_btAds.Get();
    EXPECT_FALSE(ads->Interactable()) << "no video to show";
    videos->SetAvailable(true);
    // No frame is stepped after the change, so the button has to ask for the availability at the
    // moment it is read.
    EXPECT_TRUE(ads->Interactable());

    host->Tap("UiRoot/BuyHearts/Window/Video");
    host->Tap("UiRoot/BuyHearts/Window/Video"); // one video at a time
    ASSERT_EQ(videos->watching.size(), 1u);
    // The fake video ends only when the test completes its task, so up to here the reward is still
    // pending.
    videos->watching[0].SetResult();
    // Play is not tapped again: the briefing has been waiting for the hearts window and goes on by
    // itself once a heart is there.
    ASSERT_TRUE(Until([&] { return !entry->entered.empty(); }));
    // The count went from 0 to 1 and stays there, so entering the mission takes no heart at this
    // point.
    EXPECT_EQ(Amount("Lives"), 1);
    EXPECT_EQ(entry->entered[0], (std::vector<std::string>{Id(1)}));
    EXPECT_FALSE(ui::ScreenManagerExtensions::IsInStack<game::BuyHeartsScreen>(Screens()));
}

TEST_F(BriefingTest, ClosingTheHeartsWindowWithoutAHeartLeavesTheBriefingOpenAndReady) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    locations->mission = FirstMission();
    ASSERT_TRUE(Open<game::BeforeMissionBriefingScreen>());
    SetAmount("Lives", 0);
    host->Tap(Briefing + "/Play");
    ASSERT_TRUE(Until([&] { return Shown<game::BuyHeartsScreen>(); }));
    // A video that fails gives nothing and keeps the window.
    host->Tap("UiRoot/BuyHearts/Window/Video");
    ASSERT_EQ(videos->watching.size(), 1u);
    // A cancelled video arrives as an exception in the task. The window has to take it without
    // closing and without giving a heart.
    videos->watching[0].SetException(std::make_exception_ptr(runtime::OperationCanceledException("skipped")));
    host->Step(2);
    EXPECT_TRUE(Shown<game::BuyHeartsScreen>());
    EXPECT_EQ(Amount("Lives"), 0);
    host->Tap("UiRoot/BuyHearts/Window/Close");
    ASSERT_TRUE(Until([&] { return Shown<game::BeforeMissionBriefingScreen>(); }));
    // Closing the window ends the wait without a heart, so the earlier tap on Play must not lead
    // into the mission afterwards.
    EXPECT_TRUE(entry->entered.empty());

    SetAmount("Lives", 1); // a heart came back meanwhile: Continue works again in this showing
    host->Tap(Briefing + "/Play");
    host->Step(3);
    EXPECT_EQ(entry->entered.size(), 1u);
}

// The hearts window also watches the resources, so a heart that arrives without a video ends it in
// the same way as a watched one.
TEST_F(BriefingTest, AHeartThatComesBackWhileTheHeartsWindowIsOpenClosesItAndTheMissionStarts) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    locations->mission = FirstMission();
    ASSERT_TRUE(Open<game::BeforeMissionBriefingScreen>());
    SetAmount("Lives", 0);
    host->Tap(Briefing + "/Play");
    ASSERT_TRUE(Until([&] { return Shown<game::BuyHeartsScreen>(); }));
    // The window reacts to the heart count itself and not to just any change, so more soft money
    // must leave it open.
    SetAmount("Soft", Amount("Soft") + 10); // another resource changes: still no heart
    host->Step(3);
    EXPECT_TRUE(Shown<game::BuyHeartsScreen>());
    EXPECT_TRUE(entry->entered.empty());

    SetAmount("Lives", 1); // refilled with time
    // Waiting for the entry, and not for the window, covers the whole chain: the heart arrives,
    // the window closes and the briefing carries on without a tap.
    ASSERT_TRUE(Until([&] { return !entry->entered.empty(); }));
    EXPECT_FALSE(ui::ScreenManagerExtensions::IsInStack<game::BuyHeartsScreen>(Screens()));
    EXPECT_EQ(entry->entered.size(), 1u);

    // Its shop button, like the hub's hearts, leads to the packs that hold hearts, not to the gems.
    EXPECT_EQ(game::BankCategoryOfHearts(Data()), game::BankCategory::Pack);
}

TEST_F(BriefingTest, ADifficultMissionShowsItsOwnHeaderAndButtonAndTheTutorialFindsIt) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    // The difficult flag is set on a copy, because the model from the game's data is shared and
    // has to stay as it is. The copy lives until the end of the test, as the locations object
    // keeps only its address.
    game::MissionModel difficult = *FirstMission();
    difficult.IsDifficult = true;
    locations->mission = &difficult;
    ASSERT_TRUE(Open<game::BeforeMissionBriefingScreen>());
    EXPECT_TRUE(Active(Briefing + "/PlayHard"));
    EXPECT_FALSE(Active(Briefing + "/Play"));
    EXPECT_TRUE(Active(Briefing + "/Difficult"));
    // The target is ready at once because the window is already open, and it is the button in use,
    // here the one for difficult missions.
    auto target = Mediator().GetTutorialViewAsync(game::TutorialViewName::StartMissionBriefing, std::nullopt);
    ASSERT_TRUE(target.IsCompleted());
    EXPECT_EQ(target.Result().Get(), Find(Briefing + "/PlayHard"));
    auto timers =
        Mediator().GetTutorialViewAsync(game::TutorialViewName::BoosterBriefingTimers, std::nullopt);
    // The timers booster is the third of the group, so its target is the button with index 2.
    EXPECT_EQ(timers.Result().Get(), Find(Boosters + "/Booster2/Normal"));
    // A target that this window does not have gives a faulted task instead of an empty result, so
    // the tutorial learns which name was wrong.
    auto wrong = Mediator().GetTutorialViewAsync(game::TutorialViewName::Money, std::nullopt);
    ASSERT_TRUE(wrong.IsFaulted());
    try {
        std::rethrow_exception(wrong.Exception());
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Failed to find booster: Money") << "the message names the target";
    }
}

TEST_F(BriefingTest, TheBoostersInfoListsBeforeMissionBoostersFirstAndTheRestSecond) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    locations->mission = FirstMission();
    ASSERT_TRUE(Open<game::BeforeMissionBriefingScreen>());
    host->Tap(Boosters + "/Info");
    ASSERT_TRUE(Until([&] { return Shown<game::BoostersInfoScreen>(); }));
    auto& info = *Get<game::BoostersInfoMediator>();
    // Ids are gathered in display order, so the comparison below checks the order inside each
    // group as well as the split between them.
    std::vector<std::string> first, second;
    for (const auto* b : info.LevelBoosters())
        first.push_back(b->_id.ToString());
    for (const auto* b : info.OneTimeBoosters())
        second.push_back(b->_id.ToString());
    EXPECT_EQ(first,
              (std::vector<std::string>{"AutoWatering", "MissionIncomeBoost", "InstantMissionTimers"}));
    EXPECT_EQ(second, (std::vector<std::string>{"ResetCustomerTimers", "CloseAllOrders", "MovementSpeedUp"}));
    // The rows are waited for, since the screen can count as shown before its icons are active.
    ASSERT_TRUE(Until([&] { return Active("UiRoot/BoostersInfo/Window/During/Item1/Icon"); }, 30));
    // Item1 is the second row of its group, which matches CloseAllOrders in the list above.
    EXPECT_EQ(Find("UiRoot/BoostersInfo/Window/During/Item1/Desc")->GetComponent<engine::Label>()->Text(),
              "Every open order is completed at once.");
    host->Tap("UiRoot/BoostersInfo/Window/Close");
    ASSERT_TRUE(Until([&] { return Shown<game::BeforeMissionBriefingScreen>(); }))
        << "the briefing stays underneath";
}

} // namespace
} // namespace windows_test
