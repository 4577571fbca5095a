/*
 * Translates reporter calls into named events for two SDKs. Most operations build an ordered
 * parameter list, with the event's own values first, then progress where it is sent, then the
 * session number, and pass it to the class's one custom event method, which logs and sends it.
 * Attribution values are text and its keys must be unique; metrics lists can also hold numbers,
 * and payments, tutorial steps and the video counter go straight to the SDK. Two pieces of state
 * matter: a stored flag for the first purchase and a flag for an open metrics session.
 */
#include "game/monetization/analytics/analytics_reporters.hpp"

#include "engine/device/app_lifecycle.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/prices.hpp"
#include "game/location/api/active_mission_controller.hpp"
#include "game/monetization/analytics/analytics_formats.hpp"
#include "game/monetization/analytics/analytics_keys.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <set>
#include <utility>

namespace game {

namespace K = AnalyticsKeys;

namespace {

/// The progress parameters in their order; both back ends send them as text.
template <typename Params>
void AddProgress(Params& params, const GameProgressData& progress) {
    // A template because the two back ends use different list types. The mission index is turned
    // into text even for metrics, where the session number stays a number.
    params.emplace_back(K::LocationId, progress.LocationId.ToString());
    params.emplace_back(K::MissionId, progress.MissionId.ToString());
    params.emplace_back(K::MissionIndex, std::to_string(progress.MissionIndex));
    params.emplace_back(K::InfiniteMission, AnalyticsFormats::Bool(progress.IsInfiniteMission));
}

// Every placement other than Lobby is reported as "Bank", so a new enum value would be too until
// it gets its own case.
const char* PlacementName(PurchasePlacementType placement) {
    return placement == PurchasePlacementType::Lobby ? "Lobby" : "Bank";
}

// Every status other than Purchased is reported as "show".
const char* StatusName(OfferStatusType status) {
    return status == OfferStatusType::Purchased ? K::Purchased : K::Showed;
}

// Call it only when offer data is present; the callers test the optional first and leave these
// four keys out otherwise.
template <typename Params>
void AddOffer(Params& params, const BankItemProcessData& data) {
    params.emplace_back(K::OfferId, data.OfferId);
    params.emplace_back(K::ProductId, data.ProductId);
    params.emplace_back(K::Placement, PlacementName(data.PurchasePlacement));
    params.emplace_back(K::Status, StatusName(data.OfferStatus));
}

/// The price kind's name as the metrics back end reports it, or none.
const char* PriceKind(const IPrice* price) {
    // The names are written out rather than taken from the types, so renaming a class leaves the
    // reports unchanged. A null price fails every cast and ends as nullptr, like an unlisted kind.
    if (dynamic_cast<const HardCurrencyPrice*>(price))
        return "HardCurrencyPrice";
    if (dynamic_cast<const InappPrice*>(price))
        return "InappPrice";
    if (dynamic_cast<const SoftCurrencyPrice*>(price))
        return "SoftCurrencyPrice";
    if (dynamic_cast<const RewardedVideoPrice*>(price))
        return "RewardedVideoPrice";
    return nullptr;
}

// Builds text for the log only; the SDK receives the list itself.
std::string Joined(const AnalyticsParams& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        if (!text.empty())
            text += ",";
        text += EventParam{key, value}.ToString();
    }
    return text;
}

} // namespace

// Attribution ------------------------------------------------------------------------------------------

AnalyticsReporterAttribution::AnalyticsReporterAttribution(std::shared_ptr<IAttributionSdk> sdk,
                                                           engine::IPreferences& preferences,
                                                           AttributionSettings settings)
    : _sdk(std::move(sdk))
    , _settings(std::move(settings))
    , _hasPurchases(preferences, "AnalyticsController.HasPurchases", 0) {}

// Position is meaning here: the win event is named after the place in this list, so "1010", in
// third place, gives "prog3". Inserting or removing an id in the middle renumbers all the ones
// after it; add new ids at the end.
const std::vector<std::string>& AnalyticsReporterAttribution::CustomProgEventMissions() {
    static const std::vector<std::string> missions{"1003", "1006", "1010", "1020", "2001", "2010"};
    return missions;
}

// All attribution events pass through here, so the key check covers each of them.
void AnalyticsReporterAttribution::AttributionCustomEvent(const std::string& name,
                                                          const AnalyticsParams& parameters) {
    // Logged before the check, so a rejected event still leaves its name and parameters in the
    // log.
    runtime::Log::Info(name + " " + Joined(parameters));
    // The whole list is checked before sending, so a duplicate key means nothing of the event goes
    // out.
    std::set<std::string> keys;
    for (const auto& [key, value] : parameters)
        if (!keys.insert(key).second)
            throw runtime::ArgumentException("An item with the same key has already been added. Key: " + key);
    _sdk->SendEvent(name, parameters);
}

// The SDK gets its settings before it is started, and the version is asked for last.
void AnalyticsReporterAttribution::Initialize() {
    _sdk->Initialize(_settings.DeveloperKey, _settings.ApplicationId);
    _sdk->Start();
    runtime::Log::Info("Attribution version " + _sdk->Version());
}

void AnalyticsReporterAttribution::TrackProcessedPrice(const std::shared_ptr<IPrice>& price,
                                                       const PriceProcessData& data,
                                                       const GameProgressData& progress, int s) {
    // Other price kinds are not reported here. The cast of a null price also gives null, so that
    // case returns too.
    if (!dynamic_cast<const HardCurrencyPrice*>(price.get()))
        return;
    // Delta goes out under "Value" and the quantity under "Amount".
    AnalyticsParams params{{K::Placement, data.PricePlacement.ToString()},
                           {K::DeltaAmount, AnalyticsFormats::Rounded(data.Delta)},
                           {K::Quantity, AnalyticsFormats::Rounded(data.Quantity)}};
    AddProgress(params, progress);
    params.emplace_back(K::SessionId, std::to_string(s));
    AttributionCustomEvent(K::SpentHardCurrency, params);
}

// The price and reward are ignored. The event is sent even without offer data, and then holds only
// the progress and session parameters.
void AnalyticsReporterAttribution::TrackProcessedBankItem(const std::shared_ptr<IPrice>&,
                                                          const std::shared_ptr<IReward>&,
                                                          const std::optional<BankItemProcessData>& data,
                                                          const GameProgressData& progress, int s) {
    AnalyticsParams params;
    if (data)
        AddOffer(params, *data);
    AddProgress(params, progress);
    params.emplace_back(K::SessionId, std::to_string(s));
    AttributionCustomEvent(K::Offer, params);
}

// Sends one "purchase" event per call and, on the first one recorded in preferences, a "Unique_PU"
// event after it.
void AnalyticsReporterAttribution::TrackRevenue(const RevenueData& revenue, const GameProgressData& progress,
                                                int s) {
    // The quantity is fixed at 1, since a call describes a single transaction.
    AnalyticsParams params{{K::PurchaseCurrency, revenue.Currency},
                           {K::PurchaseRevenue, AnalyticsFormats::Amount(revenue.Amount)},
                           {K::PurchaseQuantity, "1"},
                           {K::SKU, revenue.ProductId},
                           {K::TransactionId, revenue.TransactionID}};
    AddProgress(params, progress);
    params.emplace_back(K::SessionId, std::to_string(s));
    AttributionCustomEvent(K::Purchase, params);
    // The flag lives in the stored preferences, so it is meant to hold across launches, not just
    // for this object's life.
    if (_hasPurchases.Value() != 1) {
        AnalyticsParams first;
        AddProgress(first, progress);
        first.emplace_back(K::SessionId, std::to_string(s));
        AttributionCustomEvent(K::Unique_PU, first);
        // Set only after the event was handed over: if sending throws, the flag stays unset and
        // the next purchase tries again.
        _hasPurchases.SetValue(1);
    }
}

// Reports only the totals listed in the switch. A total of 20 after 5 hours sends "Rewarded_20"
// and then "RV20_d0"; after 30 hours it sends only the first; a total of 21 sends nothing.
void AnalyticsReporterAttribution::CountShowedAds(int showedAds,
                                                  std::optional<runtime::TimeSpan> timeFromGameStart) {
    // An unknown start time counts as not the first day, and so does exactly 24 hours.
    const bool firstDay = timeFromGameStart && timeFromGameStart->TotalHours() < 24.0;
    const char* milestone = nullptr;
    const char* firstDayMilestone = nullptr;
    switch (showedAds) {
    case 10:
        milestone = K::RV10, firstDayMilestone = K::RV10_d0;
        break;
    case 20:
        milestone = K::RV20, firstDayMilestone = K::RV20_d0;
        break;
    case 30:
        milestone = K::RV30, firstDayMilestone = K::RV30_d0;
        break;
    // From here on there is no first-day variant, so firstDayMilestone stays null and the second
    // event is skipped.
    case 40:
        milestone = K::RV40;
        break;
    case 60:
        milestone = K::RV60;
        break;
    default:
        return;
    }
    AttributionCustomEvent(milestone, {});
    if (firstDayMilestone && firstDay)
        AttributionCustomEvent(firstDayMilestone, {});
}

// The delay has its own rounding format, different from the one used for currency amounts.
void AnalyticsReporterAttribution::EventAdsStartShow(float deltaLoadAdTime, const std::string& placement,
                                                     int s) {
    AttributionCustomEvent(K::RV_start, {{K::Placement, placement},
                                         {K::Delay, AnalyticsFormats::RoundedToEven(deltaLoadAdTime)},
                                         {K::SessionId, std::to_string(s)}});
}

// Sends the error code but not the placement; the metrics reporter does the reverse.
void AnalyticsReporterAttribution::EventAdsErrorShow(const std::string&, int errorCode, int s) {
    AttributionCustomEvent(K::RV_error,
                           {{K::ErrorCode, std::to_string(errorCode)}, {K::SessionId, std::to_string(s)}});
}

void AnalyticsReporterAttribution::EventAdsClick() {
    AttributionCustomEvent(K::RV_click, {});
}

// Unlike the start event, this one carries the player's progress.
void AnalyticsReporterAttribution::EventAdsSuccessShow(const std::string& placement,
                                                       const GameProgressData& progress, int s) {
    AnalyticsParams params{{K::Placement, placement}};
    AddProgress(params, progress);
    params.emplace_back(K::SessionId, std::to_string(s));
    AttributionCustomEvent(K::RV_finish, params);
}

void AnalyticsReporterAttribution::EventTutorial(int step, int s) {
    AttributionCustomEvent(K::Tutorial, {{K::Step, std::to_string(step)}, {K::SessionId, std::to_string(s)}});
}

// Only the fact is reported; the length of the timeout is dropped.
void AnalyticsReporterAttribution::EventNoAdsTimeout(float) {
    AttributionCustomEvent(K::NoAdsTimeout, {});
}

// Sends "Progress" for wins and losses alike, then a milestone event if a listed mission was won.
// Winning "1006" sends "Progress" with status "win" and then "prog2"; losing it sends only the
// first. The mission values come from the completion data and not from a progress record, so
// AddProgress is not used.
void AnalyticsReporterAttribution::EventMissionCompleted(const MissionCompleteData& data, int s) {
    AttributionCustomEvent(K::Progress, {{K::LocationId, data.LocationId.ToString()},
                                         {K::MissionId, data.MissionId.ToString()},
                                         {K::MissionIndex, std::to_string(data.MissionIndex)},
                                         {K::Status, data.IsWin ? K::Win : K::Lose},
                                         {K::InfiniteMission, AnalyticsFormats::Bool(data.IsInfiniteLevel)},
                                         {K::SessionId, std::to_string(s)}});
    if (!data.IsWin)
        return;
    const auto& milestones = CustomProgEventMissions();
    // The index starts at 0 and the event names at 1, hence the added one; the search stops at the
    // first match, so a mission sends at most one milestone.
    for (std::size_t i = 0; i < milestones.size(); ++i)
        if (data.MissionId.Equals(milestones[i])) {
            AttributionCustomEvent("prog" + std::to_string(i + 1), {});
            break;
        }
}

// The number passed as s goes out as "session_n" here and as "24h_sessions" in the day timer, not
// under the usual "Session_id".
void AnalyticsReporterAttribution::EventFirst60MTimer(int currentMinute, int s) {
    AttributionCustomEvent(K::Timer,
                           {{K::Time, std::to_string(currentMinute)}, {K::SessionN, std::to_string(s)}});
}

// Shares the "Timer" event name with the minute report above; the "24h_" keys mark it as the daily
// one.
void AnalyticsReporterAttribution::EventEach24HTimer(int daysNumber, int time, int s) {
    AttributionCustomEvent(K::Timer, {{K::Count24h, std::to_string(daysNumber)},
                                      {K::Time24h, std::to_string(time)},
                                      {K::Sessions24h, std::to_string(s)}});
}

// Metrics ----------------------------------------------------------------------------------------------

AnalyticsReporterMetrics::AnalyticsReporterMetrics(std::shared_ptr<IMetricsSdk> sdk,
                                                   std::string applicationVersion)
    : _sdk(std::move(sdk))
    , _applicationVersion(std::move(applicationVersion)) {}

// Logs only the event name, and does not check for repeated keys as the attribution side does.
void AnalyticsReporterMetrics::MetricsCustomEvent(const std::string& name, const MetricsParams& parameters) {
    runtime::Log::Info("Metrics event " + name);
    _sdk->SendEvent(name, parameters);
}

// Starts the first session and opens the flag that EndSession tests. The version is set here only,
// not again when a session starts on resume.
void AnalyticsReporterMetrics::StartSession() {
    _sdk->StartSession();
    _sessionOpen = true;
    _sdk->SetAppVersion(_applicationVersion);
}

// A resume starts a new session without testing the flag, so it counts on a pause having closed
// the one before.
void AnalyticsReporterMetrics::OnApplicationPause(bool paused) {
    if (paused) {
        EndSession();
    } else {
        _sdk->StartSession();
        _sessionOpen = true;
    }
}

void AnalyticsReporterMetrics::OnApplicationQuit() {
    EndSession();
}

// The flag is read and cleared in one step. With pause followed by quit, the pause finds true and
// ends the session, and the quit finds false and does nothing. Before the first start the flag is
// false, so an early pause sends nothing either.
void AnalyticsReporterMetrics::EndSession() {
    // A closed window pauses the game before it quits: the session has ended already.
    if (std::exchange(_sessionOpen, false))
        _sdk->EndSession();
}

// The handlers capture this, so the connections are kept in a member and go away with the
// reporter. Call it once: a second call would add another pair of handlers, and each resume would
// then start the session twice.
void AnalyticsReporterMetrics::FollowLifecycle(engine::AppLifecycle& lifecycle) {
    _lifecycle.Add(lifecycle.PauseChanged.Subscribe([this](bool paused) { OnApplicationPause(paused); }));
    _lifecycle.Add(lifecycle.QuitRequested.Subscribe([this] { OnApplicationQuit(); }));
}

// Reports a purchase only if the price kind is known and the reward can name itself with a
// non-empty id; otherwise it returns without sending or logging.
void AnalyticsReporterMetrics::TrackProcessedBankItem(const std::shared_ptr<IPrice>& price,
                                                      const std::shared_ptr<IReward>& reward,
                                                      const std::optional<BankItemProcessData>& data,
                                                      const GameProgressData&, int s) {
    const char* kind = PriceKind(price.get());
    // Asks whether the reward object also implements IAnalyticsItem. A null reward gives null here
    // and is skipped as well.
    const auto* item = dynamic_cast<const IAnalyticsItem*>(reward.get());
    if (!kind || !item)
        return;
    const std::string id = item->AnalyticsId();
    if (id.empty())
        return;
    // The price kind is the parameter key and the reward id its value, so a soft currency purchase
    // sends "SoftCurrencyPrice" with the id.
    MetricsParams params{{kind, id}};
    if (data)
        AddOffer(params, *data);
    // Metrics gets the session number as a long long, where attribution gets text; the int values
    // below are widened the same way.
    params.emplace_back(K::SessionId, static_cast<long long>(s));
    MetricsCustomEvent("InGamePurchase", params);
    runtime::Log::Info(std::string("InGamePurchase ") + kind + " " + id);
}

// Uses the SDK's payment call instead of a custom event, so progress and session number are not
// sent. The amount is passed as it is, without the text formatting used for attribution.
void AnalyticsReporterMetrics::TrackRevenue(const RevenueData& revenue, const GameProgressData&, int) {
    _sdk->ReportRealPayment(revenue.TransactionID, revenue.Amount, revenue.ProductId, revenue.Currency);
}

// Reaching index 2 sends two "Core" events: "GoNextCity" with 2 and the session, then
// "Start2level" with 1 and no session.
void AnalyticsReporterMetrics::GoNextLevel(int indexLevel, int s) {
    MetricsCustomEvent("Core", {{"GoNextCity", static_cast<long long>(indexLevel)},
                                {K::SessionId, static_cast<long long>(s)}});
    if (indexLevel == 2)
        MetricsCustomEvent("Core", {{"Start2level", 1LL}});
}

// The video steps share one event name; the first key names the step and its value is the
// placement.
void AnalyticsReporterMetrics::EventAdsProposal(const std::string& placement, int s) {
    MetricsRewardedAds({{"Proposal", placement}, {K::SessionId, static_cast<long long>(s)}});
}

void AnalyticsReporterMetrics::EventAdsStartShow(float, const std::string& placement, int s) {
    MetricsRewardedAds({{"Start", placement}, {K::SessionId, static_cast<long long>(s)}});
}

// The error code is dropped here; the attribution reporter sends it.
void AnalyticsReporterMetrics::EventAdsErrorShow(const std::string& placement, int, int s) {
    MetricsRewardedAds({{"Error", placement}, {K::SessionId, static_cast<long long>(s)}});
}

// Besides the event, each finished video adds 1 to a counter the SDK keeps for the user, so a
// repeated call for the same video would count it twice.
void AnalyticsReporterMetrics::EventAdsSuccessShow(const std::string& placement,
                                                   const GameProgressData& progress, int s) {
    _sdk->IncrementUserCounter("TotalRewardsAds", 1);
    runtime::Log::Info("TotalRewardsAds + 1");
    MetricsParams params{{"Success", placement}};
    AddProgress(params, progress);
    params.emplace_back(K::SessionId, static_cast<long long>(s));
    MetricsRewardedAds(params);
}

// Goes to the SDK's own tutorial call, which takes no session number; the named steps below are
// custom events.
void AnalyticsReporterMetrics::EventExtendedTutorial(int step, int) {
    _sdk->ReportTutorialStep(step);
}

void AnalyticsReporterMetrics::EventStartTutorial(const std::string& stepId, int s) {
    MetricsCustomEvent(K::Tutorial, {{"Start", stepId}, {K::SessionId, static_cast<long long>(s)}});
}

void AnalyticsReporterMetrics::EventCompleteTutorial(const std::string& stepId, int s) {
    MetricsCustomEvent(K::Tutorial, {{"Complete", stepId}, {K::SessionId, static_cast<long long>(s)}});
}

// The caller's type is the event name, while offerType is the value of the "Type" parameter.
void AnalyticsReporterMetrics::OfferEvent(const std::string& offerType, const std::string& type, int s) {
    runtime::Log::Info(type + " " + offerType);
    MetricsCustomEvent(type, {{"Type", offerType}, {K::SessionId, static_cast<long long>(s)}});
}

// Start and completion are both "Mission" events, told apart by the first key, "Start" or
// "Complete".
void AnalyticsReporterMetrics::EventMissionStarted(const app::DbEntityId& id, int s) {
    MetricsCustomEvent("Mission", {{"Start", id.ToString()}, {K::SessionId, static_cast<long long>(s)}});
}

void AnalyticsReporterMetrics::EventMissionCompleted(const MissionCompleteData& data, int s) {
    MetricsParams params{{"Complete", data.MissionId.ToString()},
                         {"IsWin", AnalyticsFormats::Bool(data.IsWin)},
                         {K::SessionId, static_cast<long long>(s)}};
    // Added only for a paid continuation; in other cases the key is absent rather than "false".
    if (data.IsPaidContinuation)
        params.emplace_back("MissionPaidContinuation", std::string("true"));
    MetricsCustomEvent("Mission", params);
}

void AnalyticsReporterMetrics::EventBoosterUsed(const GameResourceId& id, int s) {
    MetricsCustomEvent("Booster", {{"Use", id.ToString()}, {K::SessionId, static_cast<long long>(s)}});
}

// Same event and keys as the attribution timer, but with numbers in place of text.
void AnalyticsReporterMetrics::EventFirst60MTimer(int currentMinute, int s) {
    MetricsCustomEvent(K::Timer, {{K::Time, static_cast<long long>(currentMinute)},
                                  {K::SessionN, static_cast<long long>(s)}});
}

void AnalyticsReporterMetrics::EventEach24HTimer(int daysNumber, int time, int s) {
    MetricsCustomEvent(K::Timer, {{K::Count24h, static_cast<long long>(daysNumber)},
                                  {K::Time24h, static_cast<long long>(time)},
                                  {K::Sessions24h, static_cast<long long>(s)}});
}

// Passes the caller's event name through unchanged. The session number comes first and the custom
// parameters follow in their given order.
void AnalyticsReporterMetrics::TrackAnalyticsEvent(const std::string& eventName, int s,
                                                   const AnalyticsParams& customParams) {
    MetricsParams params{{K::SessionId, static_cast<long long>(s)}};
    // Custom values stay text. A custom key equal to "Session_id" would stand in the list beside
    // the one above, not replace it.
    for (const auto& [key, value] : customParams)
        params.emplace_back(key, value);
    MetricsCustomEvent(eventName, params);
}

} // namespace game
