// Recording stand-ins of the analytics back ends and a reporter that writes down every call, for the
// analytics tests.
#pragma once

#include "game/location/api/active_mission_controller.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/analytics/analytics_reporter.hpp"
#include "game/monetization/analytics/analytics_sdk.hpp"
#include "runtime/time/clock.hpp"
#include "runtime/time/date_time.hpp"

#include <string>
#include <vector>

namespace analytics_test {

using Calls = std::vector<std::string>;

/// Writes "<reporter>:<operation> <arguments>" for every call into a shared list.
class RecordingReporter : public game::IAnalyticsReporter {
public:
    // The name tells reporters apart when several write to one list. The list is held by reference
    // and must outlive the reporter.
    RecordingReporter(std::string name, Calls& calls)
        : _name(std::move(name))
        , _calls(calls) {}
    void Initialize() override { Add("Initialize", ""); }
    void StartSession() override { Add("StartSession", ""); }
    void TrackProcessedPrice(const std::shared_ptr<game::IPrice>&, const game::PriceProcessData& d,
                             const game::GameProgressData& p, int s) override {
        // The price object is ignored, so a test may pass null. std::to_string writes six
        // decimals: a Delta of 5 becomes "5.000000".
        Add("TrackProcessedPrice", std::to_string(d.Delta) + " " + Progress(p) + " s" + std::to_string(s));
    }
    void TrackProcessedBankItem(const std::shared_ptr<game::IPrice>&, const std::shared_ptr<game::IReward>&,
                                const std::optional<game::BankItemProcessData>& d,
                                const game::GameProgressData& p, int s) override {
        // An absent record is written as "-", which keeps it distinct from a record with an empty
        // offer id.
        Add("TrackProcessedBankItem", (d ? d->OfferId : "-") + " " + Progress(p) + " s" + std::to_string(s));
    }
    void TrackRevenue(const game::RevenueData& r, const game::GameProgressData&, int s) override {
        // The progress is left out. An empty transaction id still leaves its space, giving "pack
        // s0" with two spaces.
        Add("TrackRevenue", r.ProductId + " " + r.TransactionID + " s" + std::to_string(s));
    }
    void GoNextLevel(int level, int s) override {
        Add("GoNextLevel", std::to_string(level) + " s" + std::to_string(s));
    }
    void CountShowedAds(int n, std::optional<runtime::TimeSpan> since) override {
        // Only the presence of the time span is written, not its length, so expected texts don't
        // depend on the clock.
        Add("CountShowedAds", std::to_string(n) + (since ? " known" : " unknown"));
    }
    void EventAdsProposal(const std::string& p, int) override { Add("EventAdsProposal", p); }
    void EventAdsStartShow(float delay, const std::string& p, int) override {
        // The delay also gets six decimals: 4.5 is written as "4.500000".
        Add("EventAdsStartShow", std::to_string(delay) + " " + p);
    }
    void EventAdsErrorShow(const std::string& p, int code, int) override {
        Add("EventAdsErrorShow", p + " " + std::to_string(code));
    }
    void EventAdsClick() override { Add("EventAdsClick", ""); }
    void EventAdsSuccessShow(const std::string& p, const game::GameProgressData&, int) override {
        Add("EventAdsSuccessShow", p);
    }
    void EventExtendedTutorial(int step, int) override { Add("EventExtendedTutorial", std::to_string(step)); }
    void EventStartTutorial(const std::string& id, int) override { Add("EventStartTutorial", id); }
    void EventCompleteTutorial(const std::string& id, int) override { Add("EventCompleteTutorial", id); }
    void EventTutorial(int step, int) override { Add("EventTutorial", std::to_string(step)); }
    // The timeout is dropped here, so a test that cares about the value has to look elsewhere,
    // such as in the log.
    void EventNoAdsTimeout(float) override { Add("EventNoAdsTimeout", ""); }
    void EventSpecialEventOut(const std::string&, int) override { Add("EventSpecialEventOut", ""); }
    void ReportProgress(int, const std::string&, int) override { Add("ReportProgress", ""); }
    void OfferEvent(const std::string& offer, const std::string& type, int) override {
        Add("OfferEvent", offer + " " + type);
    }
    void EventMissionStarted(const app::DbEntityId& id, int) override {
        Add("EventMissionStarted", id.ToString());
    }
    void EventMissionCompleted(const game::MissionCompleteData& d, int) override {
        // The record is reduced to its mission id; a win and a loss of the same mission give the
        // same text.
        Add("EventMissionCompleted", d.MissionId.ToString());
    }
    void EventBoosterUsed(const game::GameResourceId& id, int) override {
        Add("EventBoosterUsed", id.ToString());
    }
    void EventFirst60MTimer(int minute, int s) override {
        // The session is part of the text here, unlike in most of the ad, tutorial and mission
        // entries, where it is left out.
        Add("EventFirst60MTimer", std::to_string(minute) + " s" + std::to_string(s));
    }
    void EventEach24HTimer(int days, int time, int s) override {
        Add("EventEach24HTimer",
            std::to_string(days) + " " + std::to_string(time) + " s" + std::to_string(s));
    }
    // The session stands between the name and the parameters, which follow in the container's own
    // order: "SkipDialog s0 DialogId=intro Step=3".
    void TrackAnalyticsEvent(const std::string& name, int s, const game::AnalyticsParams& params) override {
        std::string text = name + " s" + std::to_string(s);
        for (const auto& [k, v] : params)
            text += " " + k + "=" + v;
        Add("TrackAnalyticsEvent", text);
    }

private:
    // Gives "Location02/4", or "Location02/4/inf" on an infinite mission. A default progress
    // without a location gives "/0". The mission id is not written.
    static std::string Progress(const game::GameProgressData& p) {
        return p.LocationId.ToString() + "/" + std::to_string(p.MissionIndex) +
               (p.IsInfiniteMission ? "/inf" : "");
    }
    // The space is added only when there are arguments, so a bare call reads "R:EventAdsClick"
    // with nothing after it.
    void Add(const std::string& op, const std::string& args) {
        _calls.push_back(_name + ":" + op + (args.empty() ? "" : " " + args));
    }
    std::string _name;
    Calls& _calls;
};

/// Events as "<name> k=v k=v".
class RecordingAttribution final : public game::IAttributionSdk {
public:
    // Initialize and Start leave no trace, so the list holds sent events and nothing else.
    void Initialize(const std::string&, const std::string&) override {}
    void Start() override {}
    std::string Version() const override { return "test"; }
    // An event without parameters is just its name, such as "prog5".
    void SendEvent(const std::string& name, const game::AnalyticsParams& params) override {
        std::string text = name;
        for (const auto& [k, v] : params)
            text += " " + k + "=" + v;
        events.push_back(text);
    }
    Calls events;
};

// Sessions, version, payments, counters and events go into one list, so a test can check their
// order relative to each other.
class RecordingMetrics final : public game::IMetricsSdk {
public:
    void StartSession() override { events.push_back("session start"); }
    void EndSession() override { events.push_back("session end"); }
    void SetAppVersion(const std::string& v) override { events.push_back("version " + v); }
    // Text values are put in quotes and numbers are not, which makes the type visible:
    // MissionIndex='2' was sent as text, Session_id=1 as a number. Any value that is not text is
    // read as long long.
    void SendEvent(const std::string& name, const game::MetricsParams& params) override {
        std::string text = name;
        for (const auto& [k, v] : params)
            text += " " + k + "=" +
                    (std::holds_alternative<std::string>(v) ? "'" + std::get<std::string>(v) + "'"
                                                            : std::to_string(std::get<long long>(v)));
        events.push_back(text);
    }
    // The float amount is not recorded, so a check on this entry says nothing about the sum paid.
    void ReportRealPayment(const std::string& t, float, const std::string& p, const std::string& c) override {
        events.push_back("payment " + t + " " + p + " " + c);
    }
    void ReportTutorialStep(int step) override { events.push_back("tutorial " + std::to_string(step)); }
    void IncrementUserCounter(const std::string& name, int delta) override {
        events.push_back("counter " + name + " " + std::to_string(delta));
    }
    Calls events;
};

/// A clock set by hand, in UTC ticks.
class ManualClock final : public runtime::IClock {
public:
    runtime::DateTime UtcNow() const override { return runtime::DateTime(ticks, runtime::DateTimeKind::Utc); }
    // A tick is 100 nanoseconds, ten million to the second. 1.5 minutes is 90 seconds and adds
    // 900,000,000 ticks; a part of a tick is cut off, and a negative value turns the clock back.
    void AddMinutes(double minutes) { ticks += static_cast<std::int64_t>(minutes * 60.0 * 10'000'000.0); }
    // A fixed starting point instead of the machine's time keeps results the same on every run.
    std::int64_t ticks = runtime::DateTime(2026, 1, 1).Ticks();
};

/// A location "Location02" at mission index 4; the mission row is unknown.
class FakeLocations final : public game::ILocationsService {
public:
    bool LevelLoadCompleted() const override { return true; }
    runtime::Event<>& OnAfterLevelLoaded() override { return loaded; }
    // There is no location row behind the id, so code given this fake has to manage with
    // LocationId() and the mission index.
    const game::LocationModel* Location() const override { return nullptr; }
    game::LevelType GetLevelType() const override { return {}; }
    // Returned by reference, so the text has to live in a member; a test that changes id changes
    // later answers too.
    const std::string& LocationId() const override { return id; }
    std::string GetSceneName() const override { return {}; }
    std::optional<std::string> GetActiveLocationId(game::LevelType) const override { return id; }
    bool IsUnlocked(const app::DbEntityId&) override { return true; }
    void SwitchToLocation(const std::string&) override {}
    // Null stands for the unknown mission row, although the index below is still given.
    const game::MissionModel* GetCurrentMission() const override { return nullptr; }
    void UpdateAvailableLocations() override {}
    int CurrentMissionIndex() const override { return 4; }
    bool IsOnInfinityMission() const override { return infinite; }
    std::string id = "Location02";
    bool infinite = false;
    runtime::Event<> loaded;
};

} // namespace analytics_test
