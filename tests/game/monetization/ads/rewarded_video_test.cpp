// The video controller over the desktop video service, the sound mute and the video price, with a
// stepped frame clock. A video that is cancelled or fails grants nothing and leaves the sound as it was.
#include "../../economy/economy_fixture.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "game/monetization/ads/desktop_video_service.hpp"
#include "game/monetization/ads/mediation_ads_controller.hpp"
#include "game/monetization/ads/mute_sound_on_ads.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/ads/video_price_processors.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_scope.hpp"

namespace ads_test {
namespace {

using game::VideoOutcome;

// Handed to EconomyTest's constructor, because that base is built before VideoTest's own members,
// and the processors among them already take its contexts.
void RegisterAdsComponents(runtime::TypeRegistry&, runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<game::CNoAdsPurchased>(m, "Tests.Ads.CNoAdsPurchased").Attr<game::GameCtx>();
    ecs::DeclareComponent<game::CShowedAdsCount>(m, "Tests.Ads.CShowedAdsCount").Attr<game::GameCtx>();
    ecs::DeclareComponent<game::CQuestAdViewsCount>(m, "Tests.Ads.CQuestAdViewsCount").Attr<game::GameCtx>();
    ecs::DeclareComponent<game::CRewardedVideoActive>(m, "Tests.Ads.CRewardedVideoActive")
        .Attr<game::GameCtx>();
}

/// A countdown panel the test ends by hand.
struct TestPanel final : game::IVideoPanel {
    // Only stores the request: no time passes here, so a video goes on until the test calls
    // Finish.
    void Play(float seconds, std::function<void(bool)> finished) override {
        played = seconds;
        end = std::move(finished);
    }
    void Finish(bool watched) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts another video can store a new one without losing it. The explicit reset matters
        // because a moved-from std::function need not be empty, and tests ask `if (panel.end)`.
        // Finish needs a video in progress: calling an empty function throws.
        auto f = std::move(end);
        end = {};
        f(watched);
    }
    float played = 0;
    std::function<void(bool)> end;
};

class VideoTest : public economy_test::EconomyTest {
protected:
    VideoTest()
        : EconomyTest(&RegisterAdsComponents) {
        service.SetPanel(&panel);
        events += ads.OnAdsStart.Subscribe([this](const std::string& p) { journal.push_back("start:" + p); });
        events += ads.OnAdsSuccess.Subscribe([this](const std::string&) { journal.push_back("success"); });
        events += ads.OnAdsClosed.Subscribe([this] { journal.push_back("closed"); });
        events += ads.OnAdsFailed.Subscribe(
            [this](const std::string&, int code) { journal.push_back("failed:" + std::to_string(code)); });
        events += ads.OnAdsTimeout.Subscribe(
            [this](float s) { journal.push_back("timeout:" + std::to_string(int(s))); });
        events += ads.OnRewardedVideoStateChanged.Subscribe(
            [this](bool a) { journal.push_back(a ? "ready" : "notReady"); });
        finance->Register(price);
        finance->Register(noAds);
        price->Initialize();
    }
    ~VideoTest() override {
        price->Dispose();
        noAds->Dispose();
    }
    /// Real seconds pass in frames of 0.1 s.
    void Pass(double seconds) {
        // The small margin absorbs rounding. Ten additions of 0.1 give slightly less than 1, so
        // without it Pass(1.0) would run an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            // Two clocks move together: the controller's Tick reads the Time object, while
            // scheduled waits run on the frame scheduler. Advancing just one would leave timeouts
            // and delays out of step.
            time.unscaledDeltaTime = 0.1f;
            frames.Tick(0.1, 0.1);
            ads.Tick();
        }
    }
    runtime::Task<> PayVideo() {
        // Goes through finance, so the processor registered for this type of price does the work,
        // as in a real purchase.
        return finance->ProcessAsync(std::make_shared<game::RewardedVideoPrice>("AdDoubleReward"));
    }
    int Showed() { return Game().GetInt<game::CShowedAdsCount>(); }

    runtime::FrameScheduler frames;
    engine::Time time;
    engine::SilentAudio audio;
    game::DesktopVideoService service;
    TestPanel panel;
    // Members are built in this order and destroyed in reverse: the controller needs the service,
    // scheduler and clock above it, and the mute and price processor below need the controller.
    game::MediationAdsController ads{service, frames, &time};
    game::MuteSoundOnAds mute{ads, audio, frames};
    std::shared_ptr<game::RewardedVideoPriceProcessor> price =
        std::make_shared<game::RewardedVideoPriceProcessor>(ads, *contexts, nullptr);
    std::shared_ptr<game::NoAdsRewardProcessor> noAds =
        std::make_shared<game::NoAdsRewardProcessor>(*contexts);
    std::vector<std::string> journal;
    runtime::ConnectionSet events;
};

TEST_F(VideoTest, AWatchedVideoPaysCountsAndGivesTheSoundBack) {
    // Drops whatever the fixture's setup has reported, so the journal compared below holds this
    // one video only.
    journal.clear();
    ASSERT_TRUE(finance->IsEnough(game::RewardedVideoPrice("AdDoubleReward")));
    // The panel holds the video open, so the checks up to Finish see the state while it plays:
    // sound off and the active marker set, all before this call returns.
    auto paying = PayVideo();
    EXPECT_TRUE(audio.Muted());
    EXPECT_TRUE(audio.Paused());
    EXPECT_TRUE(Game().Has<game::CRewardedVideoActive>());
    EXPECT_EQ(panel.played, game::DesktopVideoService::VideoSeconds);
    panel.Finish(true);
    // No frame is ticked after Finish, so payment, counters and sound must all be settled within
    // the panel's callback.
    ASSERT_TRUE(paying.IsCompletedSuccessfully());
    // Success comes before closed, and the final ready tells that the next video has been loaded.
    EXPECT_EQ(journal, (std::vector<std::string>{"start:AdDoubleReward", "success", "closed", "ready"}));
    EXPECT_EQ(Showed(), 1);
    EXPECT_EQ(Game().GetInt<game::CQuestAdViewsCount>(), 1);
    EXPECT_FALSE(Game().Has<game::CRewardedVideoActive>());
    EXPECT_FALSE(audio.Muted());
    EXPECT_FALSE(audio.Paused());
}

TEST_F(VideoTest, ASceneLoadGivesTheSoundBackWhenAVideoNeverEnded) {
    engine::World world;
    // Declared after the world whose signal it is given, so it is destroyed first. The fixture's
    // own mute has no such signal and acts on the same audio.
    game::MuteSoundOnAds onLoads{ads, audio, frames, &world.SceneLoaded};
    auto paying = PayVideo();
    ASSERT_TRUE(audio.Muted());
    // Raised while the panel is still playing, so the sound returns because of the scene and not
    // because the video ended.
    world.SceneLoaded.Raise(world.CreateScene("Location01"));
    EXPECT_FALSE(audio.Muted());
    EXPECT_FALSE(audio.Paused());
    // The video ends after all. It must still pay, and neither its end nor the frames that follow
    // may mute the sound again.
    panel.Finish(true);
    EXPECT_TRUE(paying.IsCompletedSuccessfully());
    Pass(2.5);
    EXPECT_FALSE(audio.Muted());
    EXPECT_FALSE(audio.Paused());
}

TEST_F(VideoTest, ACancelledOrFailedVideoGrantsNothingAndLeavesTheSoundAsItWas) {
    // The cases cover the ways a video can end without a reward: two outcomes scripted in the
    // service, one answer from the panel, and one where the waiting side gives up first.
    struct Case {
        const char* name;
        std::optional<VideoOutcome> scripted; ///< none: the panel is closed before its end
        bool windowClosed = false;            ///< the window that waits for the video closes first
    };
    const Case cases[] = {
        {"closed early", VideoOutcome::ClosedEarly},
        {"fails to display", VideoOutcome::DisplayFails},
        {"panel closed early", std::nullopt},
        {"its window closed while it played", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the sound already off, a restore that simply unmuted would be caught; the earlier
        // state has to come back.
        audio.SetMuted(true); // the player had muted the game before
        if (c.scripted)
            service.Script().outcomes = {*c.scripted};
        runtime::TaskScope window;
        // The payment runs inside a scope so that cancelling the scope can end the wait while the
        // video itself goes on.
        auto paying = window.Start([this] { return PayVideo(); });
        if (c.windowClosed)
            window.Cancel();
        // Asked first because Finish must not run without a stored callback. When the window was
        // closed, this is a late answer to a payment already cancelled, and it must grant nothing
        // either.
        if (panel.end)
            panel.Finish(false);
        // A failed display counts as cancelled too, so callers see one result for all four cases.
        EXPECT_TRUE(paying.IsCanceled());
        EXPECT_EQ(Showed(), 0);
        EXPECT_FALSE(Game().Has<game::CRewardedVideoActive>());
        EXPECT_TRUE(audio.Muted()) << "as it was before the video";
        EXPECT_FALSE(audio.Paused());
        Pass(2.5); // the second restore keeps it so
        EXPECT_TRUE(audio.Muted());
        EXPECT_FALSE(audio.Paused());
        // These endings are no errors to report, unlike a show with no video at all, which does
        // write this line.
        EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, "could not be shown"));
        audio.SetMuted(false);
        // Also needed by the loop itself: the following case can only play if a new video is
        // ready.
        EXPECT_TRUE(ads.IsAvailableAds()) << "the next video was requested";
    }
}

TEST_F(VideoTest, WithNoVideoThePriceIsNotEnoughAndPayingIsCancelledWithOneErrorLine) {
    game::DesktopVideoService empty;
    // Set before the controller is built over this service, so it has no chance to get a video.
    empty.Script().unavailable = true;
    game::MediationAdsController none(empty, frames, &time);
    auto unavailable = std::make_shared<game::RewardedVideoPriceProcessor>(none, *contexts, nullptr);
    // The fixture's processor has to leave first, so that finance asks the one without a video.
    finance->Unregister(*price);
    finance->Register(unavailable);
    unavailable->Initialize();
    EXPECT_FALSE(finance->IsEnough(game::RewardedVideoPrice("AdAdditionalHeart")));
    bool started = false;
    auto c = none.OnAdsStart.Subscribe([&](const std::string&) { started = true; });
    // Paid without asking first: the show fails at once.
    auto paying = unavailable->ProcessAsync(std::make_shared<game::RewardedVideoPrice>("AdAdditionalHeart"));
    // The show fails, yet the payer sees a cancellation; the cause goes to the log instead.
    EXPECT_TRUE(paying.IsCanceled());
    // The failure comes before the start event, so listeners that mute the sound or count starts
    // are not called.
    EXPECT_FALSE(started);
    EXPECT_FALSE(audio.Muted());
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "[Ads] The video could not be shown: No ads available!"));
    EXPECT_FALSE(Game().Has<game::CRewardedVideoActive>());
    unavailable->Dispose();
}

TEST_F(VideoTest, NoAdsMakesEveryVideoFreeAndItsSubscribersHearOfIt) {
    game::DesktopVideoService empty;
    empty.Script().unavailable = true;
    game::MediationAdsController none(empty, frames, &time);
    // Used directly and not registered with finance, so it has to be initialized and disposed by
    // the test.
    game::RewardedVideoPriceProcessor free(none, *contexts, nullptr);
    free.Initialize();
    auto videoPrice = std::make_shared<game::RewardedVideoPrice>("AdSpeedUpDelivery");
    std::vector<bool> heard;
    // The subscriber hears changes and not the present value: the price is not enough at this
    // point, yet no false is recorded.
    free.SubscribeEnoughChanged(videoPrice, [&](bool enough) { heard.push_back(enough); });
    EXPECT_FALSE(free.IsEnough(*videoPrice));
    auto grant = noAds->ProcessAsync(std::make_shared<game::NoAdsReward>("Icon_NoAds"));
    ASSERT_TRUE(grant.IsCompletedSuccessfully());
    (void)noAds->ProcessAsync(std::make_shared<game::NoAdsReward>("Icon_NoAds"));
    // The reward is granted twice but heard once, because the second grant changes nothing.
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The service has no video, so completing at all shows that none was asked for; the count of
    // shown videos therefore stays at 0.
    EXPECT_TRUE(free.ProcessAsync(videoPrice).IsCompletedSuccessfully());
    EXPECT_EQ(Showed(), 0);
    auto label = free.GetLabelAsync(videoPrice, {});
    EXPECT_EQ(label.Result(), " Shop/NoAds/Activate");
    free.Dispose();
}

TEST_F(VideoTest, ASecondShowEndsTheFirstAndSlowLoadsTimeOutOnce) {
    auto first = ads.ShowAdAsync();
    EXPECT_FALSE(first.IsCompleted());
    // This call has two effects: it cancels the first wait at once, and then fails itself because
    // the panel is still busy.
    auto second = ads.ShowAdAsync();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Another ads already active"));
    EXPECT_TRUE(second.IsFaulted()) << "no video ready while the panel still plays the first";
    // The late answer belongs to the first video, whose task has already been cancelled and may
    // not change its result.
    panel.Finish(true);
    EXPECT_TRUE(first.IsCanceled()) << "ended for good";

    // Loads that keep failing: a retry every 3 s and one timeout report.
    game::DesktopVideoService failing;
    failing.Script().unavailable = true;
    game::MediationAdsController slow(failing, frames, &time);
    int timeouts = 0;
    int notReady = 0;
    auto t = slow.OnAdsTimeout.Subscribe([&](float s) {
        ++timeouts;
        EXPECT_EQ(s, 20.0f);
    });
    auto r = slow.OnRewardedVideoStateChanged.Subscribe([&](bool a) { notReady += a ? 0 : 1; });
    // 600 frames of 0.1 s make 60 s. At a retry every 3 s that is about 20 failed loads, and the
    // 20 s limit is passed three times over, yet only one timeout may be reported.
    for (int i = 0; i < 600; ++i) {
        time.unscaledDeltaTime = 0.1f;
        // Game time stands still, so retries that waited on it would never come.
        frames.Tick(0, 0.1); // a paused game: real time only
        slow.Tick();
    }
    EXPECT_EQ(timeouts, 1);
    // One below the 20 expected, leaving room for a retry that falls just beyond the last frame.
    EXPECT_GE(notReady, 19);
    failing.Script().unavailable = false;
    // Slightly longer than one retry interval, so a retry falls inside it. Pass ticks the
    // fixture's controller and not `slow`; the retry gets through on the shared frame scheduler
    // alone.
    Pass(3.1);
    EXPECT_TRUE(slow.IsAvailableAds());
}

TEST_F(VideoTest, TheCountersAndTheNoAdsFlagGoThroughTheProfile) {
    // The serializer works on the game context directly, so the values are set and read there
    // without any video being played.
    game::RewardedAdsSerializer serializer(Game());
    Game().SetFlag<game::CNoAdsPurchased>(true);
    Game().Set<game::CShowedAdsCount>(4);
    Game().Set<game::CQuestAdViewsCount>(3);
    auto record = serializer.Serialize();
    // A cast to a reference throws if the record is of another type, so the test stops here
    // instead of reading wrong data.
    const auto& data = dynamic_cast<const game::RewardedAdsData&>(*record);
    EXPECT_TRUE(data.NoAdsPurchased);
    EXPECT_EQ(data.ShowedAdsCount, 4);
    EXPECT_EQ(data.QuestAdsCount, 3);
    // A profile saved without the flag takes away one granted since.
    auto older = std::make_shared<game::RewardedAdsData>();
    older->ShowedAdsCount = 2;
    // Loading replaces the state instead of merging it: the shown count falls from 4 to 2, the
    // quest count from 3 to the record's default of 0, and the flag is removed.
    serializer.Deserialize(older);
    EXPECT_FALSE(Game().Has<game::CNoAdsPurchased>());
    EXPECT_EQ(Showed(), 2);
    EXPECT_EQ(Game().GetInt<game::CQuestAdViewsCount>(), 0);
}

} // namespace
} // namespace ads_test
