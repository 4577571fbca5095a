// The two back-end reporters. The attribution reporter sends named events with text parameters: hard
// currency spent, offers, revenue and the first paying purchase, video milestones, mission progress and
// milestone wins, play-time minutes and days. The metrics reporter sends the finer events: bank
// purchases by price kind, payments, levels, every video step, tutorial steps, missions, boosters,
// timers and custom events.
#pragma once

#include "game/monetization/analytics/analytics_reporter.hpp"
#include "game/monetization/analytics/analytics_sdk.hpp"
#include "runtime/event.hpp"
#include "toolkit/prefs/stored_value.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AppLifecycle;
}

namespace game {

/// What the attribution back end is started with; configuration of the product.
struct AttributionSettings {
    std::string DeveloperKey;
    std::string ApplicationId;
};

class AnalyticsReporterAttribution final : public IAnalyticsReporter {
public:
    AnalyticsReporterAttribution(std::shared_ptr<IAttributionSdk> sdk, engine::IPreferences& preferences,
                                 AttributionSettings settings = {});

    void Initialize() override;
    void StartSession() override {}
    void TrackProcessedPrice(const std::shared_ptr<IPrice>& price, const PriceProcessData& data,
                             const GameProgressData& progress, int s) override;
    void TrackProcessedBankItem(const std::shared_ptr<IPrice>& price, const std::shared_ptr<IReward>& reward,
                                const std::optional<BankItemProcessData>& data,
                                const GameProgressData& progress, int s) override;
    void TrackRevenue(const RevenueData& revenue, const GameProgressData& progress, int s) override;
    void GoNextLevel(int, int) override {}
    void CountShowedAds(int showedAds, std::optional<runtime::TimeSpan> timeFromGameStart) override;
    void EventAdsProposal(const std::string&, int) override {}
    void EventAdsStartShow(float deltaLoadAdTime, const std::string& placement, int s) override;
    void EventAdsErrorShow(const std::string& placement, int errorCode, int s) override;
    void EventAdsClick() override;
    void EventAdsSuccessShow(const std::string& placement, const GameProgressData& progress, int s) override;
    void EventExtendedTutorial(int, int) override {}
    void EventStartTutorial(const std::string&, int) override {}
    void EventCompleteTutorial(const std::string&, int) override {}
    void EventTutorial(int step, int s) override;
    void EventNoAdsTimeout(float timeoutSec) override;
    void EventSpecialEventOut(const std::string&, int) override {}
    void ReportProgress(int, const std::string&, int) override {}
    void OfferEvent(const std::string&, const std::string&, int) override {}
    void EventMissionStarted(const app::DbEntityId&, int) override {}
    void EventMissionCompleted(const MissionCompleteData& data, int s) override;
    void EventBoosterUsed(const GameResourceId&, int) override {}
    void EventFirst60MTimer(int currentMinute, int s) override;
    void EventEach24HTimer(int daysNumber, int time, int s) override;
    void TrackAnalyticsEvent(const std::string&, int, const AnalyticsParams&) override {}

    /// Mission ids whose win is a milestone ("prog" + its 1-based position).
    static const std::vector<std::string>& CustomProgEventMissions();

private:
    /// Logs the event and sends it; a key given twice is an `ArgumentException`.
    void AttributionCustomEvent(const std::string& name, const AnalyticsParams& parameters);

    std::shared_ptr<IAttributionSdk> _sdk;
    AttributionSettings _settings;
    toolkit::StoredValue<int> _hasPurchases;
};

class AnalyticsReporterMetrics final : public IAnalyticsReporter {
public:
    AnalyticsReporterMetrics(std::shared_ptr<IMetricsSdk> sdk, std::string applicationVersion);

    void Initialize() override {}
    void StartSession() override;
    void TrackProcessedPrice(const std::shared_ptr<IPrice>&, const PriceProcessData&, const GameProgressData&,
                             int) override {}
    void TrackProcessedBankItem(const std::shared_ptr<IPrice>& price, const std::shared_ptr<IReward>& reward,
                                const std::optional<BankItemProcessData>& data,
                                const GameProgressData& progress, int s) override;
    void TrackRevenue(const RevenueData& revenue, const GameProgressData& progress, int s) override;
    void GoNextLevel(int indexLevel, int s) override;
    void CountShowedAds(int, std::optional<runtime::TimeSpan>) override {}
    void EventAdsProposal(const std::string& placement, int s) override;
    void EventAdsStartShow(float deltaLoadAdTime, const std::string& placement, int s) override;
    void EventAdsErrorShow(const std::string& placement, int errorCode, int s) override;
    void EventAdsClick() override {}
    void EventAdsSuccessShow(const std::string& placement, const GameProgressData& progress, int s) override;
    void EventExtendedTutorial(int step, int s) override;
    void EventStartTutorial(const std::string& stepId, int s) override;
    void EventCompleteTutorial(const std::string& stepId, int s) override;
    void EventTutorial(int, int) override {}
    void EventNoAdsTimeout(float) override {}
    void EventSpecialEventOut(const std::string&, int) override {}
    void ReportProgress(int, const std::string&, int) override {}
    void OfferEvent(const std::string& offerType, const std::string& type, int s) override;
    void EventMissionStarted(const app::DbEntityId& id, int s) override;
    void EventMissionCompleted(const MissionCompleteData& data, int s) override;
    void EventBoosterUsed(const GameResourceId& id, int s) override;
    void EventFirst60MTimer(int currentMinute, int s) override;
    void EventEach24HTimer(int daysNumber, int time, int s) override;
    void TrackAnalyticsEvent(const std::string& eventName, int s,
                             const AnalyticsParams& customParams) override;

    /// Keeps the back end's session in step with the application: ends it on pause, starts it on
    /// resume. A session ends once, however many of pause and quit follow each other.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    /// Calls the two above from the application's pause and quit for as long as this reporter lives.
    void FollowLifecycle(engine::AppLifecycle& lifecycle);

private:
    void EndSession();
    void MetricsCustomEvent(const std::string& name, const MetricsParams& parameters);
    void MetricsRewardedAds(const MetricsParams& parameters) {
        MetricsCustomEvent("RewardedVideoAds", parameters);
    }

    std::shared_ptr<IMetricsSdk> _sdk;
    std::string _applicationVersion;
    bool _sessionOpen = false;
    runtime::ConnectionSet _lifecycle;
};

} // namespace game
