/*
 * Fans incoming events out to the reporters, reading the session number, and for purchases and
 * finished videos the player's progress, once before the loop so that all reporters get the same
 * values. Two marks are kept in preferences: the highest video count reported and whether the
 * first tutorial step was seen. The video loading delay lives in memory only. Initialize must come
 * before the events, because it starts the reporters and the timer that supplies the session
 * number.
 */
#include "game/monetization/analytics/analytics_facade.hpp"

#include "engine/device/app_lifecycle.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/location/api/active_mission_controller.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/analytics/analytics_formats.hpp"
#include "game/monetization/analytics/analytics_timer_behaviour.hpp"
#include "game/monetization/analytics/analytics_timer_service.hpp"
#include "game/monetization/api/inapp_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/states/game_start_time.hpp"
#include "runtime/log.hpp"
#include "runtime/time/clock.hpp"
#include "runtime/time/date_time.hpp"

namespace game {

// The stored values are built from _s.Preferences, which works because _s is declared before them
// in the class; moving that declaration below them would read it before it exists.
AnalyticsService::AnalyticsService(Services services)
    : _s(std::move(services))
    , _showedAds(_s.Preferences, "AnalyticsService.showedAds", 0)
    , _startFirstLevel(_s.Preferences, "AnalyticsController.StartFirstLevel", 0) {}

// Dispose returns early once the timer is gone, so an explicit call before destruction does no
// harm.
AnalyticsService::~AnalyticsService() {
    Dispose();
}

void AnalyticsService::Initialize() {
    if (_initialized)
        return;
    _initialized = true;
    // Reporters are started before the timer exists, so no timer event can reach one that is not
    // initialised.
    Each([](IAnalyticsReporter& r) { r.Initialize(); });

    _timer = std::make_shared<AnalyticsTimerService>(_s.Preferences);
    // Both callbacks are set before Begin, so anything the timer raises from that point on finds
    // them in place. They capture this object, which owns the timer.
    _timer->OnMinutePassed = [this](int minute, int s) {
        Each([&](IAnalyticsReporter& r) { r.EventFirst60MTimer(minute, s); });
    };
    _timer->OnDayPassed = [this](int days, int minutes, int s) {
        Each([&](IAnalyticsReporter& r) { r.EventEach24HTimer(days, minutes, s); });
    };
    if (_s.World) {
        engine::SceneObject& object = _s.World->CreateObject("_AnalyticsTimerService");
        // The object has to survive scene changes, or the ticking would stop with the scene that
        // was open at start-up.
        _s.World->DontDestroyOnLoad(object);
        // The component gets a weak pointer, so the scene object does not keep the timer alive
        // after Dispose.
        object.AddComponent<AnalyticsTimerBehaviour>(std::weak_ptr<AnalyticsTimerService>(_timer));
        _timerRef = engine::Ref<engine::SceneObject>(object);
    }
    if (_s.Lifecycle)
        _pause = _s.Lifecycle->PauseChanged.Subscribe([this](bool paused) {
            if (_timer)
                _timer->OnApplicationPause(paused, _s.RealTime ? _s.RealTime() : 0.0);
        });
    // Begin runs last, when callbacks, ticking object and pause handler are ready. If no RealTime
    // function was given, the timer receives 0.0 here and in later ticks and pauses.
    _timer->Begin(_s.Clock, _s.RealTime ? _s.RealTime() : 0.0);
    runtime::Log::Info("[AnalyticsService] Initialized");
}

void AnalyticsService::Dispose() {
    // The pause handler goes first, so no pause change arrives while the timer is shutting down.
    _pause.Disconnect();
    if (!_timer)
        return;
    // Moving the pointer out empties _timer before Shutdown runs, so a nested or repeated Dispose
    // returns at once and SessionNumber gives 0 from here on.
    auto timer = std::move(_timer);
    timer->Shutdown();
    // The reference is empty when no World was given, and then there is nothing to destroy.
    if (auto* object = _timerRef.Get())
        object->GetWorld().Destroy(*object);
}

void AnalyticsService::TickTimer() {
    if (_timer)
        _timer->Tick(_s.RealTime ? _s.RealTime() : 0.0);
}

int AnalyticsService::SessionNumber() const {
    return _timer ? _timer->SessionsNum() : 0;
}

// Fills in only what is known: without a locations service the result keeps its defaults, and an
// empty location id or a missing current mission leaves just that id at its default while the
// index and the infinite flag are still copied.
GameProgressData AnalyticsService::Progress() const {
    GameProgressData progress;
    if (!_s.Locations)
        return progress;
    if (!_s.Locations->LocationId().empty())
        progress.LocationId = app::DbEntityId(_s.Locations->LocationId());
    if (const MissionModel* mission = _s.Locations->GetCurrentMission())
        progress.MissionId = mission->Id();
    progress.MissionIndex = _s.Locations->CurrentMissionIndex();
    progress.IsInfiniteMission = _s.Locations->IsOnInfinityMission();
    return progress;
}

void AnalyticsService::StartSession() {
    runtime::Log::Info("[AnalyticsController] StartSession");
    Each([](IAnalyticsReporter& r) { r.StartSession(); });
}

void AnalyticsService::TrackProcessedPrice(const std::shared_ptr<IPrice>& price,
                                           const PriceProcessData& data) {
    const GameProgressData progress = Progress();
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.TrackProcessedPrice(price, data, progress, s); });
}

void AnalyticsService::TrackProcessedBankItem(const std::shared_ptr<IPrice>& price,
                                              const std::shared_ptr<IReward>& reward,
                                              const std::optional<BankItemProcessData>& data) {
    const GameProgressData progress = Progress();
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.TrackProcessedBankItem(price, reward, data, progress, s); });
}

void AnalyticsService::ResultInAppPurchase(const ResultPurchaseEx& result) {
    // A restored purchase was paid for earlier, so reporting it would count the same revenue
    // again; a failed one brought in none.
    if (!result.IsSuccess() || result.IsRestored)
        return;
    const app::StoreProduct& product = result.Product();
    RevenueData revenue{static_cast<float>(product.metadata.localizedPrice), product.metadata.isoCurrencyCode,
                        product.transactionId, product.definitionId};
    const GameProgressData progress = Progress();
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.TrackRevenue(revenue, progress, s); });
}

void AnalyticsService::EventAdsChangeAvailableShow(bool available) {
    // Measures how long a video took to load, using changes of state only. If videos run out at
    // 100 s and return at 112.5 s, the delay is 12.5 s; a repeated report of the same state
    // changes nothing. Availability starts as true, so a first report of true measures nothing. No
    // reporter is called here: the delay travels with the next EventAdsStartShow.
    const float now = _s.GameTime ? static_cast<float>(_s.GameTime()) : 0.f;
    if (available && !_isAvailableAd) {
        _deltaLoadAdTime = now - _startLoadAdTime;
        runtime::Log::Info("Delta time load video is " + AnalyticsFormats::Amount(_deltaLoadAdTime));
    } else if (!available && _isAvailableAd) {
        _startLoadAdTime = now;
    }
    _isAvailableAd = available;
}

void AnalyticsService::CountShowedAds(int count) {
    std::optional<runtime::TimeSpan> sinceStart;
    const std::int64_t startTicks = _s.Game.GetLong<CGameStartTime>();
    // A start time below 1 tick is treated as not recorded, and the reporters then get an empty
    // duration instead of one counted from tick zero.
    if (startTicks >= 1)
        sinceStart = runtime::TimeSpan::FromTicks(_s.Clock.UtcNow().Ticks() - startTicks);
    // Only a new highest count is reported. With 5 stored, 5 or 3 is dropped, while 6 is sent and
    // stored, also across restarts.
    if (_showedAds.Value() >= count)
        return;
    Each([&](IAnalyticsReporter& r) { r.CountShowedAds(count, sinceStart); });
    // Stored after the loop, so if a reporter throws the mark stays put and the same count can be
    // sent again.
    _showedAds.SetValue(count);
}

void AnalyticsService::EventAdsProposal(const std::string& placement) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventAdsProposal(placement, s); });
    runtime::Log::Info("Proposal ads: " + placement);
}

void AnalyticsService::EventAdsStartShow(const std::string& placement) {
    const int s = SessionNumber();
    const float delay = _deltaLoadAdTime;
    Each([&](IAnalyticsReporter& r) { r.EventAdsStartShow(delay, placement, s); });
    // The delay belongs to a single start: a second start with no new load in between reports 0.
    _deltaLoadAdTime = 0;
    runtime::Log::Info("Start ads: " + placement);
}

void AnalyticsService::EventAdsErrorShow(const std::string& placement, int errorCode) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventAdsErrorShow(placement, errorCode, s); });
}

void AnalyticsService::EventAdsClick() {
    // Sent without a session number, as are StartSession, CountShowedAds and EventNoAdsTimeout.
    Each([](IAnalyticsReporter& r) { r.EventAdsClick(); });
}

void AnalyticsService::EventAdsSuccessShow(const std::string& placement) {
    const GameProgressData progress = Progress();
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventAdsSuccessShow(placement, progress, s); });
    runtime::Log::Info("Success ads: " + placement);
}

void AnalyticsService::EventNoAdsTimeout(float seconds) {
    runtime::Log::Info("EventNoAdsTimeout - " + AnalyticsFormats::TwoDecimals(seconds) +
                       " timeout and no ads found!");
    Each([&](IAnalyticsReporter& r) { r.EventNoAdsTimeout(seconds); });
}

void AnalyticsService::EventStartTutorial(const std::string& stepId) {
    const int s = SessionNumber();
    // The first tutorial step ever started with these preferences also reports level 1, ahead of
    // the step itself. The mark is stored before the reporters run, so a throwing reporter does
    // not cause a second level report.
    if (_startFirstLevel.Value() == 0) {
        _startFirstLevel.SetValue(1);
        Each([&](IAnalyticsReporter& r) { r.GoNextLevel(1, s); });
    }
    Each([&](IAnalyticsReporter& r) { r.EventStartTutorial(stepId, s); });
}

void AnalyticsService::EventCompleteTutorial(const std::string& stepId) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventCompleteTutorial(stepId, s); });
}

void AnalyticsService::EventExtendedTutorial(int step) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventExtendedTutorial(step, s); });
    runtime::Log::Info("EventExtendedTutorial " + std::to_string(step));
}

void AnalyticsService::EventTutorial(int step) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventTutorial(step, s); });
}

void AnalyticsService::EventOfferShowed(const std::string& offerType) {
    const int s = SessionNumber();
    // Showing and clicking share one reporter method, and this text is what tells them apart.
    Each([&](IAnalyticsReporter& r) { r.OfferEvent(offerType, "OfferShowed", s); });
}

void AnalyticsService::EventOfferClicked(const std::string& offerType) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.OfferEvent(offerType, "OfferClicked", s); });
}

// Reporters get the id and the session number; the current progress is not read for mission
// events.
void AnalyticsService::EventMissionStarted(const app::DbEntityId& missionId) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventMissionStarted(missionId, s); });
}

void AnalyticsService::EventMissionCompleted(const MissionCompleteData& data) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventMissionCompleted(data, s); });
}

void AnalyticsService::EventBoosterUsed(const GameResourceId& booster) {
    const int s = SessionNumber();
    Each([&](IAnalyticsReporter& r) { r.EventBoosterUsed(booster, s); });
}

void AnalyticsService::TrackAnalyticsEvent(const std::string& name, const AnalyticsParams& parameters) {
    const int s = SessionNumber();
    // The session number is passed as its own argument, so the caller's parameters go out
    // unchanged and need not contain it.
    Each([&](IAnalyticsReporter& r) { r.TrackAnalyticsEvent(name, s, parameters); });
}

} // namespace game
