// The bubble and overlay actions run against the game's own bubble and overlay, their services taken
// from the live location container as the tutorial's builder hands them over.
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "game/shell/camera/camera_move.hpp"
#include "game/shell/camera/camera_zoom.hpp"
#include "game/tutorial/actions/bubble/bubble_actions.hpp"
#include "game/tutorial/api/tutorial_bubble_view.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "game/tutorial/views/views_fixture.hpp"
#include "runtime/text/utf8.hpp"

#include <algorithm>

namespace tutorial_views_test {
namespace {

using game::ShowTextOptions;
using game::Tutorial::ShowText;

bool Holds(const game::LockScreenView& lock, const std::string& id) {
    const auto& lockers = lock.Lockers();
    return std::find(lockers.begin(), lockers.end(), game::ScreenLockerId(id)) != lockers.end();
}

class BubbleActionsTest : public TutorialViewsFixture {
protected:
    std::shared_ptr<ShowText> Text(ShowTextOptions options, std::vector<std::string> terms,
                                   bool shading = false) {
        auto action = std::make_shared<ShowText>(options, 0.5f, 0.6f, false, "Dialog/Character/Florist",
                                                 std::move(terms), shading, false);
        action->Inject(Location());
        return action;
    }
    // The whole text of the label, whatever part of it the reveal has uncovered, so a test can
    // compare it with a term while the reveal still runs.
    std::string Shown() { return View<game::TutorialBubbleView>().BubbleText().Text(); }
};

// Four taps for three texts: one moves to the second, one only ends that text's reveal, one moves
// to the third and the last closes the bubble.
TEST_F(BubbleActionsTest, TapsGoThroughTheTextsAndTheLastHidesTheBubble) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    auto& bubble = View<game::TutorialBubbleView>();
    auto& lock = View<game::LockScreenView>();
    const std::vector<std::string> terms{"Dialog/Intro/1", "Dialog/Intro/2", "Dialog/Intro/3"};
    auto text = Text(ShowTextOptions::TapToContinue, terms, true);
    auto run = text->ExecuteAsync();
    // The first text may need some steps to appear, so the test allows up to 60; an ASSERT, as the
    // taps below mean nothing without it.
    ASSERT_TRUE(host->StepUntil([&] { return Shown() == Texts().Get(terms[0]); }, 60));
    EXPECT_TRUE(Holds(lock, ShowText::LockerId));
    EXPECT_TRUE(lock.IsShadingShown());
    EXPECT_FALSE(lock.IsSpotlight());
    EXPECT_EQ(bubble.NameTagText().Text(), Texts().Get("Dialog/Character/Florist"));
    host->Step(2);

    bubble.OnBtnPress();
    // The next text is in place when the tap returns; its reveal has only begun, which is what the
    // second tap relies on.
    EXPECT_EQ(Shown(), Texts().Get(terms[1]));
    bubble.OnBtnPress(); // the reveal is still running: this tap only ends it
    EXPECT_EQ(text->CurrentTermIndex(), 1);
    // The limit counts characters, so the text is measured with Utf8::Length and not in bytes,
    // which differ for letters outside ASCII.
    EXPECT_GE(bubble.BubbleText().MaxVisibleCharacters(), runtime::Utf8::Length(Shown()));
    host->Step(2);
    bubble.OnBtnPress();
    host->Step(2);
    EXPECT_EQ(Shown(), Texts().Get(terms[2]));
    // With the last text up the action still waits for one more tap.
    EXPECT_FALSE(run.IsCompleted());
    bubble.OnBtnPress();
    ASSERT_TRUE(host->StepUntil([&] { return run.IsCompleted(); }, 60));
    EXPECT_FALSE(bubble.IsVisible());
    EXPECT_FALSE(Holds(lock, ShowText::LockerId));
    // The callback is empty again, so a later press cannot reach the finished action.
    EXPECT_FALSE(bubble.OnBtnPress);
}

TEST_F(BubbleActionsTest, WithoutWaitingTheTextsRunByThemselvesAndTheLastStays) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    auto& bubble = View<game::TutorialBubbleView>();
    auto& lock = View<game::LockScreenView>();
    auto text = Text(ShowTextOptions::None, {"Dialog/Upgrades/1", "Dialog/Upgrades/2"}, true);
    EXPECT_FALSE(text->ShowsShading()) << "shading needs a waiting option";
    auto run = text->ExecuteAsync();
    ASSERT_TRUE(host->StepUntil([&] { return run.IsCompleted(); }, 60));
    EXPECT_FALSE(Holds(lock, ShowText::LockerId));
    host->Step(3);
    EXPECT_EQ(Shown(), Texts().Get("Dialog/Upgrades/2"));
    EXPECT_TRUE(bubble.IsVisible());
    // Completion does not take the text away: 30 steps later it still stands, and it is HideText
    // that clears it.
    host->Step(30);
    EXPECT_EQ(Shown(), Texts().Get("Dialog/Upgrades/2"));

    // A node without texts shows the name only and ends as after a failure: nothing is left behind.
    auto hide = std::make_shared<game::Tutorial::HideText>();
    hide->Inject(Location());
    auto hidden = hide->ExecuteAsync();
    ASSERT_TRUE(host->StepUntil([&] { return hidden.IsCompleted(); }, 60));
    auto empty = Text(ShowTextOptions::TapToContinue, {}, true);
    auto ended = empty->ExecuteAsync();
    // Only completion is asked for, not success, since a run without texts ends the way a failed
    // one does.
    ASSERT_TRUE(host->StepUntil([&] { return ended.IsCompleted(); }, 120));
    EXPECT_FALSE(bubble.IsVisible());
    EXPECT_FALSE(Holds(lock, ShowText::LockerId));
    EXPECT_FALSE(lock.IsShadingShown());
}

TEST_F(BubbleActionsTest, LockScreenHoldsOnlyTheTutorialsOwnLocker) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    auto& lock = View<game::LockScreenView>();
    auto on = std::make_shared<game::Tutorial::LockScreen>(true);
    auto off = std::make_shared<game::Tutorial::LockScreen>(false);
    on->Inject(Location());
    off->Inject(Location());
    // The shop's camera rig gives the location its pan and zoom, and the lock switches their input.
    auto move = Location().TryResolve<game::CameraMove>();
    auto zoom = Location().TryResolve<game::CameraZoom>();
    ASSERT_NE(move, nullptr);
    ASSERT_NE(zoom, nullptr);
    // Both are switched on first, so the false read after the lock is the action's doing.
    move->SetActive(true);
    zoom->SetActive(true);
    lock.Lock(game::ScreenLockerId("MissionGoalsMediator"));
    EXPECT_TRUE(on->ExecuteAsync().IsCompleted());
    EXPECT_FALSE(move->Active());
    EXPECT_FALSE(zoom->Active());
    // A second lock on top of the first must not add a second entry, and the single unlock below
    // has to be enough to release it.
    EXPECT_TRUE(on->ExecuteAsync().IsCompleted());
    EXPECT_EQ(
        std::count(lock.Lockers().begin(), lock.Lockers().end(), game::ITutorialController::LockHandle()), 1);
    // Pan and zoom come back although the locker taken above under another id still holds the
    // screen: the action switches them itself and leaves foreign lockers in place.
    EXPECT_TRUE(off->ExecuteAsync().IsCompleted());
    EXPECT_TRUE(move->Active());
    EXPECT_TRUE(zoom->Active());
    EXPECT_FALSE(Holds(lock, "TutorialController"));
    EXPECT_TRUE(Holds(lock, "MissionGoalsMediator"));
    lock.UnlockAll();
}

} // namespace
} // namespace tutorial_views_test
