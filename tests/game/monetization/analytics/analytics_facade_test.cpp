/*
 * Calls AnalyticsService directly, with two recording reporters, and checks what it passes on,
 * what it holds back and what it remembers between runs. Make() builds and initializes a service
 * on the fixture's clock, preferences, locations and time functions, then empties the call list,
 * so a test sees just its own reports. A second Make() in one test acts as a restart of the game,
 * because the preferences and the game state belong to the fixture and outlive the first service.
 * A separate table test covers the number and flag formats.
 */
#include "../../tutorial/tutorial_fixture.hpp"
#include "analytics_fakes.hpp"
#include "engine/device/preferences.hpp"
#include "game/monetization/analytics/analytics_facade.hpp"
#include "game/monetization/analytics/analytics_formats.hpp"
#include "game/monetization/analytics/analytics_timer_service.hpp"
#include "game/monetization/api/inapp_controller.hpp"
#include "game/shell/states/game_start_time.hpp"

#include <gtest/gtest.h>

namespace analytics_test {
namespace {

using namespace game;

TEST(AnalyticsFormatsTest, NumbersAndFlagsAreWrittenAsTheBackEndsExpect) {
    struct Case {
        std::string written;
        const char* expected;
    };
    // Rounded takes halves away from zero (2.5 gives 3, -2.5 gives -3), while RoundedToEven takes
    // them to the even neighbour (4.5 gives 4, 5.5 gives 6), so the two can't be swapped. Amount
    // writes a short form: 4.99f without its binary tail, but a million as "1e+06". Flags start
    // with a capital letter.
    const std::vector<Case> cases{
        {AnalyticsFormats::Rounded(35.6), "36"},        {AnalyticsFormats::Rounded(120.4), "120"},
        {AnalyticsFormats::Rounded(2.5), "3"},          {AnalyticsFormats::Rounded(-2.5), "-3"},
        {AnalyticsFormats::RoundedToEven(4.5f), "4"},   {AnalyticsFormats::RoundedToEven(5.5f), "6"},
        {AnalyticsFormats::RoundedToEven(4.6f), "5"},   {AnalyticsFormats::Amount(4.99f), "4.99"},
        {AnalyticsFormats::Amount(1000000.f), "1e+06"}, {AnalyticsFormats::Amount(0.1f), "0.1"},
        {AnalyticsFormats::TwoDecimals(20), "20.00"},   {AnalyticsFormats::Bool(true), "True"},
        {AnalyticsFormats::Bool(false), "False"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.written, test.expected);
}

class AnalyticsFacadeTest : public tutorial_test::TutorialTest {
protected:
    // The reporters share one list, so "A" and "M" entries appear in the order of the calls. The
    // time functions capture the fixture, which must therefore outlive the returned service.
    std::unique_ptr<AnalyticsService> Make() {
        AnalyticsService::Services services{Game(),
                                            {std::make_shared<RecordingReporter>("A", calls),
                                             std::make_shared<RecordingReporter>("M", calls)},
                                            clock,
                                            preferences,
                                            &locations,
                                            [this] { return gameTime; },
                                            [this] { return realTime; }};
        auto service = std::make_unique<AnalyticsService>(std::move(services));
        service->Initialize();
        // Drops the entries made by starting up, which would otherwise stand at the head of each
        // expected list.
        calls.clear();
        return service;
    }
    // The product is filled in the same way for success and failure, so a test that compares them
    // depends on the result and the restored flag alone.
    static ResultPurchaseEx Purchase(bool success, bool restored) {
        app::StoreProduct product;
        product.definitionId = "pack_big";
        product.transactionId = "t-1";
        product.metadata.localizedPrice = 4.99;
        product.metadata.isoCurrencyCode = "EUR";
        if (success)
            return ResultPurchaseEx{ResultPurchase(product), restored};
        return ResultPurchaseEx{ResultPurchase(product, app::StorePurchaseFailureReason::UserCancelled),
                                restored};
    }

    Calls calls;
    ManualClock clock;
    engine::MemoryPreferences preferences;
    FakeLocations locations;
    // Both are in seconds and are read through the lambdas at the time of the call, so a test
    // moves time by assigning to them.
    double gameTime = 0;
    double realTime = 0;
};

// Each report goes to "A" and then to "M" before the next one starts. "Location02/4" comes from
// FakeLocations and s1 from the initialized session. A null price or reward does not hold a report
// back, and a clicked offer arrives as a general OfferEvent with the type "OfferClicked".
TEST_F(AnalyticsFacadeTest, EveryReportReachesEachReporterInOrderWithPlaceAndSession) {
    auto service = Make();
    service->TrackProcessedPrice(nullptr, PriceProcessData{PricePlacementId("Shop"), 5, 10});
    service->TrackProcessedBankItem(
        nullptr, nullptr,
        BankItemProcessData{"offer_1", "", PurchasePlacementType::Bank, OfferStatusType::Showed});
    service->EventOfferClicked("Starter");
    EXPECT_EQ(calls, (Calls{"A:TrackProcessedPrice 5.000000 Location02/4 s1",
                            "M:TrackProcessedPrice 5.000000 Location02/4 s1",
                            "A:TrackProcessedBankItem offer_1 Location02/4 s1",
                            "M:TrackProcessedBankItem offer_1 Location02/4 s1",
                            "A:OfferEvent Starter OfferClicked", "M:OfferEvent Starter OfferClicked"}));
}

// The failed purchase and the restored one must leave the list empty; the third, successful and
// not restored, gives one entry per reporter.
TEST_F(AnalyticsFacadeTest, OnlyANewSuccessfulPurchaseIsRevenue) {
    auto service = Make();
    service->ResultInAppPurchase(Purchase(false, false));
    service->ResultInAppPurchase(Purchase(true, true));
    EXPECT_TRUE(calls.empty());
    service->ResultInAppPurchase(Purchase(true, false));
    EXPECT_EQ(calls, (Calls{"A:TrackRevenue pack_big t-1 s1", "M:TrackRevenue pack_big t-1 s1"}));
}

TEST_F(AnalyticsFacadeTest, AWatchedVideoCountIsReportedOnlyWhenItGrowsAlsoAcrossRuns) {
    // With a start time stored, the time since the start can be worked out and the entries read
    // "known".
    Game().Set<CGameStartTime>(clock.ticks);
    {
        // The block ends the first run by destroying the service. The repeated 3 inside it is not
        // reported, nor is the 3 after the restart; 4 is higher than the remembered count and
        // gives two entries, one per reporter.
        auto service = Make();
        service->CountShowedAds(3);
        service->CountShowedAds(3);
        EXPECT_EQ(calls, (Calls{"A:CountShowedAds 3 known", "M:CountShowedAds 3 known"}));
    }
    auto restarted = Make();
    restarted->CountShowedAds(3);
    EXPECT_TRUE(calls.empty());
    restarted->CountShowedAds(4);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnalyticsFacadeTest, TheFirstTutorialStepEverAlsoReportsTheFirstLevel) {
    {
        // The entries of this run are wiped by the next Make(). The check is on the second run,
        // where step 03 must arrive without a GoNextLevel entry, since a first step was already
        // seen.
        auto service = Make();
        service->EventStartTutorial("01");
        service->EventStartTutorial("02");
    }
    auto restarted = Make();
    restarted->EventStartTutorial("03");
    EXPECT_EQ(calls, (Calls{"A:EventStartTutorial 03", "M:EventStartTutorial 03"}));
}

// Video is lost at 10 and back at 14.5, so the next start carries 4.5 seconds. That start uses the
// delay up, and the one after it reads 0.
TEST_F(AnalyticsFacadeTest, TheVideoLoadDelayGoesWithTheNextStartOnly) {
    auto service = Make();
    gameTime = 10;
    service->EventAdsChangeAvailableShow(false);
    gameTime = 14.5;
    service->EventAdsChangeAvailableShow(true);
    service->EventAdsStartShow("shop");
    service->EventAdsStartShow("shop");
    EXPECT_EQ(calls, (Calls{"A:EventAdsStartShow 4.500000 shop", "M:EventAdsStartShow 4.500000 shop",
                            "A:EventAdsStartShow 0.000000 shop", "M:EventAdsStartShow 0.000000 shop"}));
}

TEST_F(AnalyticsFacadeTest, TheNoVideoTimeoutIsLoggedWithTwoDecimals) {
    auto service = Make();
    service->EventNoAdsTimeout(20);
    // The recorder leaves the timeout value out, so the log text is where the number and its two
    // decimals are checked.
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "EventNoAdsTimeout - 20.00 timeout and no ads found!"));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnalyticsFacadeTest, TimerMinutesBecomeTimerEventsOfEveryReporter) {
    auto service = Make();
    // 61 seconds of real time is one full minute, hence minute 1 for both reporters from a single
    // tick.
    realTime = 61;
    service->TickTimer();
    EXPECT_EQ(calls, (Calls{"A:EventFirst60MTimer 1 s1", "M:EventFirst60MTimer 1 s1"}));
    service->Dispose();
    // Disposing the service takes the session number back from 1 to 0.
    EXPECT_EQ(service->SessionNumber(), 0);
}

} // namespace
} // namespace analytics_test
