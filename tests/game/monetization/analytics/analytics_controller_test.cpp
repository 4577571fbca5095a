/*
 * Wires an AnalyticsController to fake event sources, raises their events by hand and compares
 * what reaches the reporter as text. The path under test runs from a source event through the
 * controller to a real AnalyticsService and on to a RecordingReporter named "R", which appends to
 * the shared call list. The fixture builds the service in its constructor, while a test calls
 * Controller() itself, so it decides when listening starts and stops. The fakes do no work of
 * their own; what matters is the events they carry.
 */
#include "../../tutorial/tutorial_fixture.hpp"
#include "analytics_fakes.hpp"
#include "engine/device/preferences.hpp"
#include "game/economy/api/prices.hpp"
#include "game/mission/api/mission_booster_controller.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/analytics/analytics_controller.hpp"
#include "game/monetization/analytics/analytics_facade.hpp"
#include "game/monetization/api/ads_controller.hpp"
#include "game/monetization/api/inapp_controller.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"

#include <gtest/gtest.h>

namespace analytics_test {
namespace {

using namespace game;

// Its coroutines finish without awaiting anything. The tests use this fake for the purchase event
// it inherits from the interface, raised directly instead of through Buy.
class FakeInApp final : public IInAppController {
public:
    runtime::Task<> InitializeAsync() override { co_return; }
    void Buy(const std::string&) override {}
    void RestorePurchases() override {}
    runtime::Task<InappProductDesc> GetProductAsync(std::string) override { co_return InappProductDesc{}; }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<InappPrice>) override {
        co_return std::string();
    }
};

class FakeAds final : public IAdsController {
public:
    void SetPlaceId(const std::string&) override {}
    bool IsAvailableAds() override { return true; }
    runtime::Task<> ShowAdAsync() override { co_return; }
};

// This interface offers subscribe functions instead of public events, so the fake has to own the
// two events and hand out subscriptions to them. The processing methods stay empty: a test raises
// prices or items itself to act out a finished purchase.
class FakeTracker final : public IPurchaseTracker {
public:
    runtime::Connection SubscribeCompletedPriceProcessing(CompletedPriceProcessing listener) override {
        return prices.Subscribe(std::move(listener));
    }
    runtime::Connection SubscribeCompletedBankItemProcessing(CompletedBankItemProcessing listener) override {
        return items.Subscribe(std::move(listener));
    }
    runtime::Task<> ProcessBankItemAsync(const BankItemModel*, RewardViewData) override { co_return; }
    runtime::Task<> ProcessPaidBankItemAsync(const BankItemModel*, RewardViewData,
                                             std::function<void()>) override {
        co_return;
    }
    runtime::Task<> ProcessAsync(std::shared_ptr<IPrice>, PricePlacementId) override { co_return; }
    runtime::Event<const std::shared_ptr<IPrice>&, const std::optional<PriceProcessData>&> prices;
    runtime::Event<const std::shared_ptr<IPrice>&, const std::shared_ptr<IReward>&,
                   const std::optional<BankItemProcessData>&>
        items;
};

// The null EndMissionInfo is no obstacle here, because the mission reports under test come from
// the inherited events and not from the result of these calls.
class FakeBookkeeping final : public IActiveMissionController {
public:
    runtime::Task<> FailActiveMissionAsync() override { co_return; }
    runtime::Task<> MissionStartedAsync() override { co_return; }
    runtime::Task<std::shared_ptr<EndMissionInfo>> MissionCompletedAsync(EndLevelResult) override {
        co_return nullptr;
    }
};

class FakeBoosters final : public IMissionBoosterController {
public:
    runtime::Task<> UseBoosterAsync(GameResourceId) override { co_return; }
};

class FakeTutorial final : public ITutorialController {
public:
    bool HasActiveStep() const override { return false; }
    bool IsTutorialPassed() const override { return true; }
    bool IsScreenLocked() const override { return false; }
    runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken) override { co_return; }
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(TutorialViewName, std::optional<app::DbEntityId>) override {
        co_return engine::Ref<engine::SceneObject>();
    }
    void TryStartTutorial(StepFilter) override {}
    runtime::Task<> CompleteAllTutorialAsync() override { co_return; }
};

class AnalyticsControllerTest : public tutorial_test::TutorialTest {
protected:
    // The null entry is the place of the location service and the two empty ones are the game and
    // real time functions. Without locations the progress is written as an empty id and index 0,
    // which is the "/0" in the expected texts.
    AnalyticsControllerTest() {
        AnalyticsService::Services services{
            Game(), {std::make_shared<RecordingReporter>("R", calls)}, clock, preferences, nullptr, {}, {}};
        analytics = std::make_shared<AnalyticsService>(std::move(services));
    }
    // The controller gets plain pointers to the fixture's fakes, so it must be gone before the
    // fixture is. Tests keep the result in a local variable, which ensures that.
    std::unique_ptr<AnalyticsController> Controller() {
        auto controller = std::make_unique<AnalyticsController>(
            analytics,
            AnalyticsController::Sources{&inApp, &ads, &tracker, &missions, &boosters, &tutorial, &Game()});
        controller->Initialize();
        return controller;
    }
    /// One event of every source.
    void RaiseAll() {
        app::StoreProduct product;
        product.definitionId = "pack";
        // The second value says whether the purchase was restored. It must be false here, since a
        // restored purchase is not reported as revenue.
        inApp.OnResultPurchase.Raise(ResultPurchaseEx{ResultPurchase(product), false});
        ads.OnAdsStart.Raise("shop");
        ads.OnAdsFailed.Raise("shop", 7);
        ads.OnAdsSuccess.Raise("shop");
        ads.OnAdsClicked.Raise();
        ads.OnAdsClosed.Raise();
        ads.OnRewardedVideoStateChanged.Raise(true);
        ads.OnAdsTimeout.Raise(20.f);
        tracker.prices.Raise(std::make_shared<HardCurrencyPrice>(5.0),
                             PriceProcessData{PricePlacementId("Shop"), 5, 1});
        // A null price, a null reward and no record are the emptiest item that can be raised. The
        // recorder writes "-" in place of the missing offer id.
        tracker.items.Raise(nullptr, nullptr, std::nullopt);
        missions.MissionStarted.Raise(app::DbEntityId("1003"));
        MissionCompleteData ended;
        ended.MissionId = app::DbEntityId("1003");
        missions.ReportMissionCompleted.Raise(ended);
        boosters.BoosterUsed.Raise(GameResourceId("BoosterSpeed"));
        tutorial.OnStartStep.Raise("01");
        tutorial.OnCompleteStep.Raise("01");
        // Showing a video has no event of its own for the count; changing the stored counter is
        // the trigger. One is added to the present value because a count that has not grown is not
        // reported.
        Game().Set<CShowedAdsCount>(Game().GetInt<CShowedAdsCount>() + 1);
    }

    // The reporter keeps a reference to this list. Being declared before the service, the list is
    // destroyed after it.
    Calls calls;
    ManualClock clock;
    engine::MemoryPreferences preferences;
    std::shared_ptr<AnalyticsService> analytics;
    FakeInApp inApp;
    FakeAds ads;
    FakeTracker tracker;
    FakeBookkeeping missions;
    FakeBoosters boosters;
    FakeTutorial tutorial;
};

// The expected list fixes the order as well as the content, so a report that is missing, doubled
// or moved fails the test.
TEST_F(AnalyticsControllerTest, EverySourceIsReportedWhileTheLocationIsLoaded) {
    auto controller = Controller();
    RaiseAll();
    // OnAdsClosed and the change to "video available" leave no entry. The start delay is 0 because
    // no loss of video came before it. The two spaces after "pack" enclose an empty transaction
    // id. "GoNextLevel 1" comes from the first tutorial step, ahead of the step's own report.
    // Sessions read s0, whereas the facade tests, which initialize the service, read s1.
    EXPECT_EQ(calls,
              (Calls{"R:StartSession", "R:TrackRevenue pack  s0", "R:EventAdsStartShow 0.000000 shop",
                     "R:EventAdsErrorShow shop 7", "R:EventAdsSuccessShow shop", "R:EventAdsClick",
                     "R:EventNoAdsTimeout", "R:TrackProcessedPrice 5.000000 /0 s0",
                     "R:TrackProcessedBankItem - /0 s0", "R:EventMissionStarted 1003",
                     "R:EventMissionCompleted 1003", "R:EventBoosterUsed BoosterSpeed", "R:GoNextLevel 1 s0",
                     "R:EventStartTutorial 01", "R:EventCompleteTutorial 01", "R:CountShowedAds 1 unknown"}));
}

TEST_F(AnalyticsControllerTest, UnloadingEndsTheSubscriptionsAndTheNextLoadDoesNotDoubleThem) {
    // The controller is a temporary, disposed and then destroyed at the end of this statement. A
    // subscription left behind would show up in the list when everything is raised again.
    Controller()->Dispose();
    calls.clear();
    RaiseAll();
    EXPECT_TRUE(calls.empty());

    auto next = Controller();
    // The entry this makes is dropped by the clear below, together with whatever setting up the
    // second controller recorded.
    next->TrackAnalyticsEvent("SkipDialog", {{"DialogId", "intro"}});
    calls.clear();
    boosters.BoosterUsed.Raise(GameResourceId("BoosterSpeed"));
    // One raise must give one entry. A second identical one would mean that the first controller's
    // subscription was still alive beside the new one.
    EXPECT_EQ(calls, (Calls{"R:EventBoosterUsed BoosterSpeed"}));
}

TEST_F(AnalyticsControllerTest, CustomEventsArePassedOnUnchanged) {
    auto controller = Controller();
    calls.clear();
    controller->TrackAnalyticsEvent("SkipDialog", {{"DialogId", "intro"}, {"Step", "3"}});
    EXPECT_EQ(calls, (Calls{"R:TrackAnalyticsEvent SkipDialog s0 DialogId=intro Step=3"}));
}

TEST_F(AnalyticsControllerTest, AFailingBackEndIsLoggedAndDoesNotReachTheRaiser) {
    // Only the revenue call throws; the other reports are still recorded by the base class, whose
    // constructor is inherited.
    struct Throwing final : RecordingReporter {
        using RecordingReporter::RecordingReporter;
        void TrackRevenue(const RevenueData&, const GameProgressData&, int) override {
            throw runtime::InvalidOperationException("disk full");
        }
    };
    AnalyticsService::Services services{
        Game(), {std::make_shared<Throwing>("T", calls)}, clock, preferences, nullptr, {}, {}};
    // The service has to be replaced before Controller() runs, because the controller is given the
    // pointer when it is constructed.
    analytics = std::make_shared<AnalyticsService>(std::move(services));
    auto controller = Controller();
    int later = 0;
    // Subscribed after the controller, this listener shows that the exception did not cut short
    // the delivery of the event to others.
    auto after = inApp.OnResultPurchase.Subscribe([&](const ResultPurchaseEx&) { ++later; });
    app::StoreProduct product;
    product.definitionId = "pack";
    EXPECT_NO_THROW(inApp.OnResultPurchase.Raise(ResultPurchaseEx{ResultPurchase(product), false}));
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Analytics report failed: disk full"));
}

} // namespace
} // namespace analytics_test
