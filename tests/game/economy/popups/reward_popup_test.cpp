// The reward popup as the notice queue shows it: rows built from the game's templates and icons,
// the scale-in before closing is allowed, a close by a real tap, rows without a picture, and what
// arrives late after the popup was shown again. Pictures go to build/<preset>/kit/.
#include "engine/scene/transform.hpp"
#include "engine/widgets/ui_image.hpp"
#include "reward_popup_fixture.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game::testing {
namespace {

namespace SM = ui::ScreenManagerExtensions;

// parent_path() drops the last part of the content path, so the pictures land in a kit directory
// beside the content directory.
const std::filesystem::path Shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "kit";

std::vector<std::string> Amounts(GetRewardsMediator& m) {
    std::vector<std::string> amounts;
    for (auto* row : m.Rows())
        amounts.push_back(row->AmountText());
    return amounts;
}

TEST_F(RewardPopupTest, APackShowsEachPartScalesThemInAndClosesOnlyAfterwardsThroughATap) {
    // Without a host the body returns at once, and the test then counts as passed, not as skipped.
    if (!_host)
        return;
    auto done = Presenter().ShowRewardPopupAsync(std::nullopt, Pack());
    Host().Step(2);
    ASSERT_TRUE(Shown()) << (done.IsFaulted() ? "faulted" : "running");
    GetRewardsMediator& m = Mediator();
    EXPECT_EQ(Amounts(m), (std::vector<std::string>{"x1200", "x50", "1h"})) << "no prefix on a duration";
    EXPECT_TRUE(HasFlag(finance.lastOptions, LabelOptions::NonRich));
    EXPECT_EQ(holding->keys,
              (std::vector<std::string>{"Icon_Bank_Soft_1", "Icon_Bank_Hard_1", "Icon_Lives_Infinity"}));
    for (auto* row : m.Rows())
        EXPECT_TRUE(row->IconShown());
    EXPECT_EQ(View().RewardName(), "You received:");
    EXPECT_FALSE(View().CloseEnabled());
    // The tap lands at (640, 154) while closing is not yet allowed, so the screen must still be in
    // the stack afterwards.
    Host().TapAt({640, 360 - 206}); // where the close button will be: nothing yet
    EXPECT_TRUE(SM::IsInStack<GetRewardsScreen>(*screens));

    // Rows scale in one after another, 0.25 s each.
    auto rows = m.Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Stepping stops at the first frame in which row 0 is active. The two checks that follow prove
    // an order only at that moment, because the second row starts about 15 frames later.
    ASSERT_TRUE(Host().StepUntil([&] { return rows[0]->AnimRoot().Owner().ActiveSelf(); }, 60));
    EXPECT_FALSE(rows[1]->AnimRoot().Owner().ActiveSelf());
    EXPECT_FALSE(rows[2]->AnimRoot().Owner().ActiveSelf());
    int frames = 0;
    // The comma expression counts one frame for each test of the condition. Three tweens of 0.25 s
    // plus 0.5 s make 1.25 s, or 75 frames at 60 per second, and the tolerance of 0.1 s allows 6
    // frames either way. Extra steps between row 0 appearing and this count would shorten the
    // result.
    Host().StepUntil([&] { return ++frames, m.CloseAllowed(); }, 200);
    EXPECT_NEAR(frames / 60.0, 1.25, 0.1) << "three tweens and the 0.5 s wait";

    ASSERT_TRUE(m.CloseAllowed());
    EXPECT_TRUE(SM::IsInStack<GetRewardsScreen>(*screens));
    // Permission to close is not yet a close: the presenter's task stays pending until the tap
    // below.
    EXPECT_FALSE(done.IsCompleted());
    for (auto* row : m.Rows())
        EXPECT_FLOAT_EQ(row->AnimRoot().LocalScale().x, 1.0f);
    std::filesystem::create_directories(Shots);
    for (const char* language : {"English", "Russian"}) {
        // The language changes while the popup is open, so a few frames pass before each picture
        // is taken.
        texts->SetCurrentLanguage(language);
        Host().Step(3);
        Host().SaveScreenshot((Shots / (std::string("reward_popup_") + language + ".png")).string());
    }
    texts->SetCurrentLanguage("English");

    Host().Tap("UiRoot/GetRewards/Collect");
    ASSERT_TRUE(Host().StepUntil([&] { return done.IsCompleted(); }, 60));
    Host().Step(30);
    EXPECT_FALSE(View().Owner().ActiveSelf());
    EXPECT_TRUE(m.Rows().empty()) << "rows went back to the pool";
}

TEST_F(RewardPopupTest, ASingleRewardShowsOneRowAndItsInfoButtonAsksForTheExplanation) {
    if (!_host)
        return;
    // The pointer is kept because the info button must hand over this very object, not an equal
    // one.
    auto reward = std::make_shared<SoftCurrencyReward>(1200);
    auto done = Presenter().ShowRewardPopupAsync(std::string("Daily bonus"), reward);
    Host().Step(2);
    ASSERT_EQ(Amounts(Mediator()), (std::vector<std::string>{"x1200"}));
    EXPECT_EQ(View().RewardName(), "Daily bonus");
    // One row needs a single tween of 0.25 s and the 0.5 s wait, about 45 frames, so the limit of
    // 120 leaves room.
    ASSERT_TRUE(Host().StepUntil([&] { return Mediator().CloseAllowed(); }, 120));
    Host().Tap("UiRoot/GetRewards/Rewards/RowTemplate/Anim/Info");
    ASSERT_EQ(info.shown.size(), 1u);
    EXPECT_EQ(info.shown[0], reward);
    // This test leaves through the window's close button, the pack test through Collect; both must
    // complete the task.
    Host().Tap("UiRoot/GetRewards/Window/Close");
    EXPECT_TRUE(Host().StepUntil([&] { return done.IsCompleted(); }, 60));
}

TEST_F(RewardPopupTest, ARewardWithoutAViewIdLogsAnErrorAndShowsNoIcon) {
    if (!_host)
        return;
    runtime::LogCapture log;
    // The reward without a view id comes first, so the second row also shows that a failed icon
    // does not stop the rows after it.
    auto pack = std::make_shared<PackReward>(std::vector<std::shared_ptr<IReward>>{
        std::make_shared<GameResourceReward>("Soft", 30), std::make_shared<SoftCurrencyReward>(5)});
    auto done = Presenter().ShowRewardPopupAsync(std::nullopt, pack);
    Host().Step(2);
    auto rows = Mediator().Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->IconShown());
    EXPECT_TRUE(rows[1]->IconShown());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Error loading icon for Soft 30 (viewId=): "));
}

TEST_F(RewardPopupTest, LabelsAndSpritesArrivingAfterThePopupWasShownAgainAreDropped) {
    if (!_host)
        return;
    runtime::TaskCompletionSource<std::string> lateLabel;
    finance.label = [&](const IReward&) { return lateLabel.GetTask(); };
    // While hold is set, icon requests stay pending in held and the test answers them by hand.
    holding->hold = true;
    GetRewardsMediator& m = Mediator();
    auto first = m.ShowAsync("", std::make_shared<SoftCurrencyReward>(7), [] {});
    ASSERT_EQ(holding->held.size(), 1u);
    EXPECT_FALSE(first.IsCompleted()) << "waits for the icon before showing";
    ASSERT_EQ(m.Rows().size(), 1u);
    EXPECT_EQ(m.Rows()[0]->AmountText(), "x") << "the prefix alone while the label is on its way";
    // Hiding while the icon is still pending must also end the first ShowAsync, or its caller
    // would wait for a sprite that has not come.
    auto hidden = m.HideAsync();
    Host().Step(30);
    EXPECT_TRUE(first.IsCompleted());

    finance.label = [](const IReward&) { return runtime::Task<std::string>::FromResult(std::string("9")); };
    holding->hold = false;
    auto second = m.ShowAsync("", std::make_shared<HardCurrencyReward>(9), [] {});
    ASSERT_TRUE(Host().StepUntil([&] { return second.IsCompleted(); }, 60));
    auto rows = m.Rows();
    ASSERT_EQ(rows.size(), 1u);
    const auto* sprite = rows[0]->_icon->GetSprite().get();

    // Both answers belong to the first showing. If they reached the new row, its text would turn
    // from x9 to x7 and its icon would vanish.
    lateLabel.SetResult("7");
    holding->held[0].SetResult(nullptr);
    Host().Step(2);
    EXPECT_EQ(rows[0]->AmountText(), "x9");
    EXPECT_EQ(rows[0]->_icon->GetSprite().get(), sprite);
    EXPECT_TRUE(rows[0]->IconShown());
}

} // namespace
} // namespace game::testing
