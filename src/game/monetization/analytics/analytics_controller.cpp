/*
 * Connects game events to the analytics service. Initialize opens a session and then subscribes
 * handlers for each source that is present; each handler forwards its event's data to the service
 * inside Report. Dispose drops all the subscriptions together. The handlers work on plain
 * pointers, so the service and the sources must stay alive for as long as the subscriptions do.
 */
#include "game/monetization/analytics/analytics_controller.hpp"

#include "game/location/api/active_mission_controller.hpp"
#include "game/mission/api/mission_booster_controller.hpp"
#include "game/monetization/ads/rewarded_ads.hpp"
#include "game/monetization/api/ads_controller.hpp"
#include "game/monetization/api/inapp_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"

namespace game {

namespace {

/// Runs one report; a failing back end is logged and never reaches the subsystem that raised the event.
template <typename F>
void Report(const F& report) {
    // AnalyticsService calls its reporters in a loop without catching, so an exception that
    // arrives here has already skipped the reporters after the failing one for this event.
    try {
        report();
    } catch (const std::exception& e) {
        runtime::Log::Error(std::string("Analytics report failed: ") + e.what());
    }
}

} // namespace

// Only pointers to the sources are copied, and a null one means that its events are not subscribed
// to.
AnalyticsController::AnalyticsController(std::shared_ptr<IAnalyticsService> analytics, Sources sources)
    : _analytics(std::move(analytics))
    , _sources(sources) {}

std::shared_ptr<AnalyticsController> AnalyticsController::FromContainer(runtime::di::Container& container) {
    // The struct keeps bare pointers and no share in ownership, so something else must hold the
    // resolved objects while the controller listens.
    Sources sources;
    sources.InApp = container.TryResolve<IInAppController>().get();
    sources.Ads = container.TryResolve<IAdsController>().get();
    sources.Purchases = container.TryResolve<IPurchaseTracker>().get();
    sources.Missions = container.TryResolve<IActiveMissionController>().get();
    sources.Boosters = container.TryResolve<IMissionBoosterController>().get();
    sources.Tutorial = container.TryResolve<ITutorialController>().get();
    sources.Game = container.TryResolve<GameContext>().get();
    // The service is required, unlike the sources: Initialize and TrackAnalyticsEvent use it
    // without a null check.
    return std::make_shared<AnalyticsController>(container.Resolve<IAnalyticsService>(), sources);
}

void AnalyticsController::Initialize() {
    // The flag stays set after Dispose, so one controller object serves one load and a later load
    // needs a new one.
    if (_initializeCalled)
        return;
    _initializeCalled = true;
    // The handlers capture this pointer instead of the controller; the _analytics member keeps the
    // service alive behind it.
    IAnalyticsService* a = _analytics.get();
    // The session starts before any subscription is made, so no event forwarded by this object can
    // come ahead of it.
    a->StartSession();

    // Every purchase result is passed on, including failed and restored ones; AnalyticsService
    // decides which count as revenue.
    if (auto* inApp = _sources.InApp)
        _connections.Add(inApp->OnResultPurchase.Subscribe(
            [a](const ResultPurchaseEx& r) { Report([&] { a->ResultInAppPurchase(r); }); }));
    // The handler ignores the components in the event and reads the count from the context, so the
    // service receives the running total, such as 5 after the fifth video, and not an increase of
    // 1.
    if (GameContext* game = _sources.Game)
        _connections.Add(game->AllOf<CShowedAdsCount>().OnEntityUpdated.Subscribe(
            [a, game](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
                Report([&] { a->CountShowedAds(game->GetInt<CShowedAdsCount>()); });
            }));
    if (auto* ads = _sources.Ads) {
        _connections.Add(ads->OnAdsFailed.Subscribe([a](const std::string& placement, int code) {
            Report([&] { a->EventAdsErrorShow(placement, code); });
        }));
        _connections.Add(ads->OnAdsSuccess.Subscribe(
            [a](const std::string& p) { Report([&] { a->EventAdsSuccessShow(p); }); }));
        _connections.Add(ads->OnAdsStart.Subscribe(
            [a](const std::string& p) { Report([&] { a->EventAdsStartShow(p); }); }));
        _connections.Add(ads->OnAdsClicked.Subscribe([a] { Report([&] { a->EventAdsClick(); }); }));
        // Availability changes are forwarded in both directions, because the service needs the
        // loss and the return of a video to measure the loading time.
        _connections.Add(ads->OnRewardedVideoStateChanged.Subscribe(
            [a](bool available) { Report([&] { a->EventAdsChangeAvailableShow(available); }); }));
        _connections.Add(ads->OnAdsTimeout.Subscribe(
            [a](float seconds) { Report([&] { a->EventNoAdsTimeout(seconds); }); }));
    }
    if (auto* purchases = _sources.Purchases) {
        _connections.Add(purchases->SubscribeCompletedPriceProcessing(
            [a](const std::shared_ptr<IPrice>& price, const std::optional<PriceProcessData>& data) {
                // A price without data is reported with default data, while the bank item below
                // keeps its empty optional, since emptiness there tells the service that the item
                // does not report as an offer.
                Report([&] { a->TrackProcessedPrice(price, data.value_or(PriceProcessData{})); });
            }));
        _connections.Add(purchases->SubscribeCompletedBankItemProcessing(
            [a](const std::shared_ptr<IPrice>& price, const std::shared_ptr<IReward>& reward,
                const std::optional<BankItemProcessData>& data) {
                Report([&] { a->TrackProcessedBankItem(price, reward, data); });
            }));
    }
    if (auto* missions = _sources.Missions) {
        _connections.Add(missions->MissionStarted.Subscribe(
            [a](const app::DbEntityId& id) { Report([&] { a->EventMissionStarted(id); }); }));
        _connections.Add(missions->ReportMissionCompleted.Subscribe(
            [a](const MissionCompleteData& data) { Report([&] { a->EventMissionCompleted(data); }); }));
    }
    if (auto* boosters = _sources.Boosters)
        _connections.Add(boosters->BoosterUsed.Subscribe(
            [a](const GameResourceId& id) { Report([&] { a->EventBoosterUsed(id); }); }));
    if (auto* tutorial = _sources.Tutorial) {
        _connections.Add(tutorial->OnStartStep.Subscribe(
            [a](const std::string& id) { Report([&] { a->EventStartTutorial(id); }); }));
        _connections.Add(tutorial->OnCompleteStep.Subscribe(
            [a](const std::string& id) { Report([&] { a->EventCompleteTutorial(id); }); }));
    }
}

void AnalyticsController::Dispose() {
    // Before Initialize there are no connections to clear. Clearing stops the forwarding only; no
    // call to the service is made here.
    if (_initializeCalled)
        _connections.Clear();
}

void AnalyticsController::TrackAnalyticsEvent(const std::string& eventName,
                                              const AnalyticsParams& customParams) {
    // Called directly and not through Report, so an exception goes back to the caller that sent
    // the custom event.
    _analytics->TrackAnalyticsEvent(eventName, customParams);
}

} // namespace game
