/*
 * Checks how the attribution and metrics reporters translate analytics calls into SDK events. The
 * tests call a reporter directly, passing the place and session themselves, and compare the text
 * kept by a recording SDK, including parameter order and number format. The attribution reporter
 * also works on preferences, where a mark can outlive one reporter object. The metrics reporter is
 * given the app version and keeps track of whether a session is open.
 */
#include "analytics_fakes.hpp"
#include "engine/device/preferences.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/monetization/analytics/analytics_reporters.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>

namespace analytics_test {
namespace {

using namespace game;
using app::DbEntityId;

// These values are the source of the repeated "LocationId=Location01 MissionId=1003 MissionIndex=2
// InfiniteMission=False" in the expected texts.
GameProgressData Place() {
    return GameProgressData{DbEntityId("Location01"), DbEntityId("1003"), 2, false};
}

// The mission id is the caller's choice because it decides whether a numbered milestone event
// follows. Location and index differ from Place(), so mixing up the two sources would show.
MissionCompleteData Ended(const char* mission, bool win, bool paid = false) {
    MissionCompleteData data;
    data.MissionId = DbEntityId(mission);
    data.LocationId = DbEntityId("Location02");
    data.MissionIndex = 0;
    data.IsWin = win;
    data.IsPaidContinuation = paid;
    return data;
}

class AttributionTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingAttribution> sdk = std::make_shared<RecordingAttribution>();
    engine::MemoryPreferences preferences;
    // Must stay below sdk and preferences: members are initialized in order of declaration, and
    // this one uses both.
    AnalyticsReporterAttribution reporter{sdk, preferences};
};

// Both calls carry the same data, so the price type alone decides. The hard currency one is sent
// with 35.6 as 36 and 120.4 as 120.
TEST_F(AttributionTest, HardCurrencySpentIsSentInWholeNumbersOtherPricesNot) {
    const PriceProcessData data{PricePlacementId("Boosters"), 35.6, 120.4};
    reporter.TrackProcessedPrice(std::make_shared<SoftCurrencyPrice>(10.0), data, Place(), 3);
    reporter.TrackProcessedPrice(std::make_shared<HardCurrencyPrice>(35.6), data, Place(), 3);
    EXPECT_EQ(sdk->events, (Calls{"SpendHard Placement=Boosters Value=36 Amount=120 LocationId=Location01 "
                                  "MissionId=1003 MissionIndex=2 InfiniteMission=False Session_id=3"}));
}

// Without a record the event still goes out, carrying place and session. With one, the offer
// fields come first, and the Purchased status is shortened to "purch".
TEST_F(AttributionTest, AnOfferIsAlwaysSentItsRecordOnlyWhenThere) {
    reporter.TrackProcessedBankItem(nullptr, nullptr, std::nullopt, Place(), 1);
    reporter.TrackProcessedBankItem(
        nullptr, nullptr,
        BankItemProcessData{"o1", "pack", PurchasePlacementType::Lobby, OfferStatusType::Purchased}, Place(),
        1);
    const std::string tail =
        " LocationId=Location01 MissionId=1003 MissionIndex=2 InfiniteMission=False Session_id=1";
    EXPECT_EQ(sdk->events,
              (Calls{"Offer" + tail, "Offer OfferId=o1 ProductId=pack Placement=Lobby Status=purch" + tail}));
}

TEST_F(AttributionTest, TheFirstPayingPurchaseIsMarkedOncePerInstallation) {
    const RevenueData revenue{4.99f, "EUR", "t-1", "pack_big"};
    reporter.TrackRevenue(revenue, Place(), 1);
    // A second reporter on the same preferences acts as a later run of the app. It must find the
    // mark of the first and send the purchase without another Unique_PU, which makes three events
    // in all.
    AnalyticsReporterAttribution again{sdk, preferences};
    again.TrackRevenue(revenue, Place(), 2);
    // An ASSERT, because the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(sdk->events.size(), 3u);
    EXPECT_EQ(sdk->events[0],
              "purchase currency=EUR revenue=4.99 quantity=1 SKU=pack_big TRANSACTION_ID=t-1 "
              "LocationId=Location01 MissionId=1003 MissionIndex=2 InfiniteMission=False Session_id=1");
    // rfind with position 0 can match at the start of the text only, so a result of 0 means
    // "begins with".
    EXPECT_EQ(sdk->events[1].rfind("Unique_PU LocationId=Location01", 0), 0u);
    EXPECT_EQ(sdk->events[2].rfind("purchase ", 0), 0u);
}

TEST_F(AttributionTest, VideoMilestonesAndTheirFirstDayMarks) {
    struct Case {
        int count;
        std::optional<double> hoursSinceStart;
        Calls sent;
    };
    // A count of 10 after 2 hours adds the first-day mark, after 50 hours it does not. 23.9 hours
    // still counts as the first day, and an unknown time gives no mark. 40 and 60 have no such
    // mark even after 1 hour, while 50 and 3 are not milestones. The count 10 is sent in two rows,
    // so the reporter does not filter repeats itself.
    const std::vector<Case> cases{
        {10, 2.0, {"Rewarded_10", "RV10_d0"}},
        {10, 50.0, {"Rewarded_10"}},
        {20, std::nullopt, {"Rewarded_20"}},
        {30, 23.9, {"Rewarded_30", "RV30_d0"}},
        {40, 1.0, {"Rewarded_40"}},
        {60, 1.0, {"Rewarded_60"}},
        {50, 1.0, {}},
        {3, 1.0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.count);
        // The rows share one SDK, so the events of the row before have to go first.
        sdk->events.clear();
        std::optional<runtime::TimeSpan> since;
        if (test.hoursSinceStart)
            since = runtime::TimeSpan::FromHours(*test.hoursSinceStart);
        reporter.CountShowedAds(test.count, since);
        EXPECT_EQ(sdk->events, test.sent);
    }
}

// Winning 2001 sends the progress event and then "prog5". Losing the same mission, or winning
// 1004, sends progress alone.
TEST_F(AttributionTest, AMilestoneWinAlsoSendsItsNumberedEvent) {
    reporter.EventMissionCompleted(Ended("2001", true), 4);
    reporter.EventMissionCompleted(Ended("2001", false), 4);
    reporter.EventMissionCompleted(Ended("1004", true), 4);
    EXPECT_EQ(sdk->events, (Calls{"Progress LocationId=Location02 MissionId=2001 MissionIndex=0 Status=win "
                                  "InfiniteMission=False Session_id=4",
                                  "prog5",
                                  "Progress LocationId=Location02 MissionId=2001 MissionIndex=0 Status=lose "
                                  "InfiniteMission=False Session_id=4",
                                  "Progress LocationId=Location02 MissionId=1004 MissionIndex=0 Status=win "
                                  "InfiniteMission=False Session_id=4"}));
}

// Halves go to the even neighbour: 4.5 becomes 4 and 5.5 becomes 6. Ordinary rounding would give 5
// for the first.
TEST_F(AttributionTest, VideoStartDelayIsRoundedToEvenSeconds) {
    reporter.EventAdsStartShow(4.5f, "shop", 1);
    reporter.EventAdsStartShow(5.5f, "shop", 1);
    EXPECT_EQ(sdk->events, (Calls{"RV_start Placement=shop Delay=4 Session_id=1",
                                  "RV_start Placement=shop Delay=6 Session_id=1"}));
}

class MetricsTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingMetrics> sdk = std::make_shared<RecordingMetrics>();
    AnalyticsReporterMetrics reporter{sdk, "1.2.3"};
};

// Closing the window pauses the game and then quits it.
TEST_F(MetricsTest, ASessionEndsOnceWhenThePauseIsFollowedByTheQuit) {
    // The pause ends the session, so the first quit finds none open and sends nothing. Resuming
    // opens a new one, without sending the version again, and the second quit ends it.
    reporter.StartSession();
    reporter.OnApplicationPause(true);
    reporter.OnApplicationQuit();
    reporter.OnApplicationPause(false);
    reporter.OnApplicationQuit();
    EXPECT_EQ(sdk->events,
              (Calls{"session start", "version 1.2.3", "session end", "session start", "session end"}));
}

TEST_F(MetricsTest, BankPurchasesAreSentByPriceKindOnlyWithAnAnalyticsId) {
    auto named = std::make_shared<HardCurrencyReward>(10.0, "", "gems_10");
    auto unnamed = std::make_shared<HardCurrencyReward>(10.0);
    // Emptied by hand, so the case holds whatever id the constructor gives a reward.
    unnamed->_analyticsId.clear();
    reporter.TrackProcessedBankItem(std::make_shared<InappPrice>("pack"), named, std::nullopt, Place(), 2);
    reporter.TrackProcessedBankItem(std::make_shared<InappPrice>("pack"), unnamed, std::nullopt, Place(), 2);
    // With no price there is no kind to name the parameter after, so nothing is sent although the
    // reward has an id.
    reporter.TrackProcessedBankItem(nullptr, named, std::nullopt, Place(), 2);
    EXPECT_EQ(sdk->events, (Calls{"InGamePurchase InappPrice='gems_10' Session_id=2"}));
}

// Each finished video raises the counter by one before its event, repeats included. Reaching level
// 2 sends a second Core event, "Start2level", beside the general one.
TEST_F(MetricsTest, EveryFinishedVideoCountsAndMissionsReportTheirPaidContinuation) {
    reporter.EventAdsSuccessShow("shop", Place(), 1);
    reporter.EventAdsSuccessShow("shop", Place(), 1);
    reporter.EventMissionCompleted(Ended("1003", true, true), 1);
    reporter.GoNextLevel(2, 1);
    reporter.TrackAnalyticsEvent("SkipDialog", 1, {{"DialogId", "intro"}});
    // The quotes show that MissionIndex goes out as text. IsWin is written 'True' but the paid
    // continuation 'true' in lower case, so the two don't share a format.
    EXPECT_EQ(
        sdk->events,
        (Calls{"counter TotalRewardsAds 1",
               "RewardedVideoAds Success='shop' LocationId='Location01' MissionId='1003' MissionIndex='2' "
               "InfiniteMission='False' Session_id=1",
               "counter TotalRewardsAds 1",
               "RewardedVideoAds Success='shop' LocationId='Location01' MissionId='1003' MissionIndex='2' "
               "InfiniteMission='False' Session_id=1",
               "Mission Complete='1003' IsWin='True' Session_id=1 MissionPaidContinuation='true'",
               "Core GoNextCity=2 Session_id=1", "Core Start2level=1",
               "SkipDialog Session_id=1 DialogId='intro'"}));
}

} // namespace
} // namespace analytics_test
