// The development videos: a panel answers each show, and releasing Space switches whether a video is
// ready, for every instance at once.
#include "engine/input/input.hpp"
#include "engine/scene/time.hpp"
#include "game/monetization/ads/editor_ads_controller.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>

namespace ads_test {
namespace {

// Counts the shows and answers nothing by itself; the tests raise Completed or Rejected in the
// user's place.
struct PanelFake final : game::IEditorAdsView {
    void Show() override { ++shows; }
    int shows = 0;
};

class EditorAdsTest : public ::testing::Test {
protected:
    EditorAdsTest() {
        // Readiness is static and shared by all controllers, so a value left by one test would
        // reach the next. It is set before the controller is built and again in the destructor.
        game::EditorAdsController::SetAvailable(true);
        ads = std::make_unique<game::EditorAdsController>(panel, &time, &input);
        events +=
            ads->OnAdsStart.Subscribe([this](const std::string& p) { journal.push_back("start:" + p); });
        events += ads->OnAdsSuccess.Subscribe([this](const std::string&) { journal.push_back("success"); });
        events += ads->OnAdsClosed.Subscribe([this] { journal.push_back("closed"); });
        events += ads->OnAdsTimeout.Subscribe(
            [this](float s) { journal.push_back("timeout:" + std::to_string(int(s))); });
        events += ads->OnRewardedVideoStateChanged.Subscribe(
            [this](bool a) { journal.push_back(a ? "ready" : "notReady"); });
    }
    ~EditorAdsTest() override { game::EditorAdsController::SetAvailable(true); }

    /// One frame of `seconds` with Space held or not.
    void Frame(bool space, float seconds = 0.1f) {
        if (space)
            input.KeyDown(engine::Key::Space);
        else
            input.KeyUp(engine::Key::Space);
        // The key is set before BeginFrame and the controller ticks after it, so a release shows
        // up in this very frame. Repeated frames without Space hold no new release and switch
        // nothing.
        input.BeginFrame();
        time.unscaledDeltaTime = seconds;
        ads->Tick();
    }

    runtime::LogCapture log;
    PanelFake panel;
    engine::Time time;
    engine::Input input;
    std::unique_ptr<game::EditorAdsController> ads;
    std::vector<std::string> journal;
    // Declared last and so destroyed first, before the journal that the handlers write to and the
    // controller whose events they are connected to.
    runtime::ConnectionSet events;
};

TEST_F(EditorAdsTest, AnAcceptedVideoPaysASkippedOneIsCancelledAndASecondShowEndsTheFirst) {
    ads->SetPlaceId("AdDoubleReward");
    auto watched = ads->ShowAdAsync();
    EXPECT_EQ(panel.shows, 1);
    EXPECT_FALSE(watched.IsCompleted());
    panel.Completed.Raise();
    EXPECT_TRUE(watched.IsCompletedSuccessfully());

    auto skipped = ads->ShowAdAsync();
    panel.Rejected.Raise();
    EXPECT_TRUE(skipped.IsCanceled()) << "not watched: a cancellation, so no error popup";

    // Neither show is answered before the next begins, so the second has to cancel the first; the
    // panel's answer then completes the second alone.
    auto first = ads->ShowAdAsync();
    auto second = ads->ShowAdAsync();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "Another ads already active - cancelling previous ads!"));
    panel.Completed.Raise();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // Four shows, four starts: the cancelled and the skipped one count too.
    EXPECT_EQ(journal, (std::vector<std::string>{"start:AdDoubleReward", "start:AdDoubleReward",
                                                 "start:AdDoubleReward", "start:AdDoubleReward"}))
        << "the panel's answers raise neither success nor closed";
}

TEST_F(EditorAdsTest, ReleasingSpaceSwitchesReadinessForEveryInstanceAndAMissingVideoTimesOutOnce) {
    Frame(true);
    EXPECT_TRUE(ads->IsAvailableAds()) << "held is not released";
    Frame(false);
    EXPECT_FALSE(ads->IsAvailableAds());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "EditorAdsController: _isAvailableAds->False"));
    PanelFake other;
    // A controller without an input cannot switch readiness itself but still reads the shared
    // value.
    game::EditorAdsController second(other, &time, nullptr);
    EXPECT_FALSE(second.IsAvailableAds()) << "one switch for all";

    auto refused = ads->ShowAdAsync();
    // A show without a video faults, unlike a skipped one, which is cancelled; neither the panel
    // nor a start event is involved.
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_EQ(panel.shows, 0);
    // 400 frames of 0.1 s make 40 s, twice the 20 s limit, so a report that repeated would appear
    // in the journal a second time.
    for (int i = 0; i < 400; ++i) { // 40 s of asking with no video
        ads->IsAvailableAds();
        Frame(false);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"notReady", "timeout:20"}));

    Frame(true);
    Frame(false);
    EXPECT_TRUE(ads->IsAvailableAds());
    EXPECT_EQ(journal.back(), "ready");
}

} // namespace
} // namespace ads_test
