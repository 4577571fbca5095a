// The two continuation windows over the game's templates: what the paid offer shows, its price on the
// buy button among it, and that each way out answers as it should; the video button following whether
// a video can be shown, and a watched video closing the window with a positive answer.
#include "../screens/mission_screens_fixture.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/prices.hpp"
#include "game/mission_view/continuation/continuation_screens.hpp"
#include "game/mission_view/continuation/paid_continuation_screen.hpp"
#include "game/mission_view/continuation/video_continuation_screen.hpp"
#include "game/shell/api/logic_config.hpp"

namespace game::testing {
namespace {

class ContinuationWindowsTest : public MissionScreensTest {
protected:
    // Builds both windows under UiRoot, fills the config and goals they show, and resolves the
    // screens that open them. When Start fails it returns false and the test ends at once without
    // a failure of its own.
    bool Ready() {
        if (!Start())
            return false;
        engine::Transform* root = nullptr;
        // The search includes inactive objects and picks the raycaster's owner by name, because
        // the tap paths in the tests begin with UiRoot.
        for (auto* raycaster : Host().GetWorld().FindObjectsOfType<engine::GraphicRaycaster>(true))
            if (raycaster->Owner().Name() == "UiRoot")
                root = &raycaster->Owner().GetTransform();
        EXPECT_NE(root, nullptr);
        for (const char* name : {"ui/mission_paid_continuation", "ui/mission_video_continuation"})
            _loader->Instantiate(name, root);
        Host().Step();
        auto config = std::make_shared<LogicConfig>();
        // These two numbers come back as the texts +3 and +01:30, since 90 seconds are one minute
        // and thirty.
        config->MissionContinueAddCustomers = 3;
        config->MissionContinueAddTimeSec = 90;
        gameData.Put<LogicConfig>({config});
        // The customers limit among the goals is what makes extra customers part of the offer.
        PutGoals({Goal("served", QuestViewType::CustomersServed, 12, 4, "Quest/CustomersServed/Description"),
                  Goal("limit", QuestViewType::CustomersLimit, 12)});
        Finish();
        // A child container lets the continuation bindings be added after the fixture's own
        // container is finished.
        windows = Container().CreateChild();
        InstallContinuationBindings(*windows);
        windows->Finish();
        offers = windows->Resolve<IMissionContinuationScreens>();
        return true;
    }
    std::string Text(const engine::Ref<PaidContinuationWidget>& widget) { return widget->_txtAmount->Text(); }

    // Declared before offers so that the container outlives the screens resolved from it.
    std::unique_ptr<runtime::di::Container> windows;
    std::shared_ptr<IMissionContinuationScreens> offers;
};

TEST_F(ContinuationWindowsTest, ThePaidOfferShowsWhatGoingOnAddsAndEachWayOutAnswers) {
    if (!Ready())
        return;
    MissionPaidContinuationView& paid =
        *Host().GetWorld().FindObjectsOfType<MissionPaidContinuationView>(true).at(0);
    struct Case {
        const char* tap;
        bool enough;
        bool answer;
    };
    // Leaving and closing both answer false, and only buying answers true. All three cases reuse
    // one window, so each also shows that it opens properly after the last one was hidden.
    for (const Case& c : {Case{"UiRoot/MissionPaidContinuation/Leave", true, false},
                          Case{"UiRoot/MissionPaidContinuation/Window/Close", true, false},
                          Case{"UiRoot/MissionPaidContinuation/Buy", true, true}}) {
        finance.videoReady = c.enough;
        finance.priceLabel = "<hard>10";
        // The offer stays pending while the window is open, and the tap further down completes it.
        auto offer = offers->OfferPaidContinuationAsync(std::make_shared<HardCurrencyPrice>(10));
        Host().Step(20);
        EXPECT_EQ(Text(paid._addingCustomers), "+3") << "the goals hold a customers limit";
        EXPECT_EQ(Text(paid._addingTime), "+01:30");
        // Only the end of the text is compared, so the wording above the price is free to change.
        EXPECT_TRUE(paid._txtBuy->Text().ends_with("\n<hard>10")) << "the button shows the price";
        if (std::string(c.tap).ends_with("Buy"))
            Shoot("mission_paid_continuation");
        Host().Tap(c.tap);
        // Gives up after 60 frames and leaves the test, so Result is not read from an offer that
        // has no answer yet.
        ASSERT_TRUE(Host().StepUntil([&] { return offer.IsCompleted(); }, 60)) << c.tap;
        EXPECT_EQ(offer.Result(), c.answer) << c.tap;
        // The answer arrives before the window has finished hiding. These frames let it close,
        // which clears BuyClick before the next case.
        Host().Step(30);
        EXPECT_FALSE(paid.BuyClick) << "hiding clears the buy action";
    }
}

TEST_F(ContinuationWindowsTest, TheVideoButtonFollowsTheVideoAndAWatchedVideoAnswersYes) {
    if (!Ready())
        return;
    VideoMissionContinuationView& video =
        *Host().GetWorld().FindObjectsOfType<VideoMissionContinuationView>(true).at(0);
    auto declined = offers->OfferVideoContinuationAsync();
    Host().Step(20);
    Host().Tap("UiRoot/VideoMissionContinuation/Leave");
    ASSERT_TRUE(Host().StepUntil([&] { return declined.IsCompleted(); }, 60));
    EXPECT_FALSE(declined.Result());
    Host().Step(30);

    finance.videoReady = false;
    // Drops what was registered before, so the loop below calls just the listeners of the second
    // offer.
    finance.listeners.clear();
    auto offer = offers->OfferVideoContinuationAsync();
    Host().Step(20);
    EXPECT_FALSE(video._btVideo->Interactable());
    // Reports a video as ready while the window is open. The button must react to this call, since
    // the window is not shown again.
    for (auto& listener : finance.listeners)
        listener(true);
    EXPECT_TRUE(video._btVideo->Interactable()) << "follows the answer while shown";
    Shoot("mission_video_continuation");
    Host().Tap("UiRoot/VideoMissionContinuation/Video");
    // The tap only starts the video. The offer is answered once the request recorded here gets its
    // result.
    ASSERT_EQ(purchases.videos.size(), 1u);
    EXPECT_EQ(purchases.placements.at(0), "AdMissionContinuation");
    purchases.videos[0].SetResult();
    ASSERT_TRUE(Host().StepUntil([&] { return offer.IsCompleted(); }, 60));
    EXPECT_TRUE(offer.Result());
    Host().Step(30);
    EXPECT_FALSE(video.VideoClick) << "hiding clears the video action";
}

} // namespace
} // namespace game::testing
