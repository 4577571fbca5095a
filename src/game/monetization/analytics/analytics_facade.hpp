// The analytics facade: adds where the player is and the session number to each report and hands it
// to every back-end reporter in turn, in the order they were given. Application lifetime. A reporter's
// failure is not caught here: it reaches whoever raised the event.
//
// `Initialize` starts the reporters and the play-time timer; the timer's minutes and days become
// timer events of every reporter. With a world, the timer ticks from a persistent scene object named
// "_AnalyticsTimerService"; without one the owner calls `TickTimer`.
#pragma once

#include "engine/scene/object.hpp"
#include "game/monetization/analytics/analytics_reporter.hpp"
#include "game/monetization/api/analytics_service.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/event.hpp"
#include "toolkit/prefs/stored_value.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AppLifecycle;
class World;
class SceneObject;
} // namespace engine
namespace runtime {
class IClock;
}

namespace game {

class AnalyticsTimerService;
class GameContext;
class ILocationsService;

class AnalyticsService final : public IAnalyticsService, public runtime::di::IDisposable {
public:
    struct Services {
        GameContext& Game;
        std::vector<std::shared_ptr<IAnalyticsReporter>> Reporters;
        const runtime::IClock& Clock;
        engine::IPreferences& Preferences;
        /// May be null: progress is then empty.
        ILocationsService* Locations = nullptr;
        /// Scaled game time and real time since start-up, in seconds.
        std::function<double()> GameTime;
        std::function<double()> RealTime;
        /// May be null: no timer object (tests tick by hand).
        engine::World* World = nullptr;
        /// May be null: the timer hears no pause.
        engine::AppLifecycle* Lifecycle = nullptr;
    };

    explicit AnalyticsService(Services services);
    ~AnalyticsService() override;

    /// Starts every reporter and the timer; once.
    void Initialize();
    /// Ends the timer's session and removes its object.
    void Dispose() override;
    /// Advances the timer with the real time now.
    void TickTimer();

    /// The timer's session count; 0 without a timer.
    int SessionNumber() const;
    AnalyticsTimerService* Timer() const { return _timer.get(); }

    void StartSession() override;
    void SetCurrentNumberLevel(int level) override { _levelIndex = level; }
    void TrackProcessedPrice(const std::shared_ptr<IPrice>& price, const PriceProcessData& data) override;
    /// `data` is empty for an item that does not report as an offer.
    void TrackProcessedBankItem(const std::shared_ptr<IPrice>& price, const std::shared_ptr<IReward>& reward,
                                const std::optional<BankItemProcessData>& data) override;
    void ResultInAppPurchase(const ResultPurchaseEx& result) override;
    void EventAdsChangeAvailableShow(bool available) override;
    void CountShowedAds(int count) override;
    void EventAdsProposal(const std::string& placement) override;
    void EventAdsStartShow(const std::string& placement) override;
    void EventAdsErrorShow(const std::string& placement, int errorCode) override;
    void EventAdsClick() override;
    void EventAdsSuccessShow(const std::string& placement) override;
    void EventNoAdsTimeout(float seconds) override;
    void EventStartTutorial(const std::string& stepId) override;
    void EventCompleteTutorial(const std::string& stepId) override;
    void EventExtendedTutorial(int step) override;
    void EventTutorial(int step) override;
    void EventOfferShowed(const std::string& offerType) override;
    void EventOfferClicked(const std::string& offerType) override;
    void EventMissionStarted(const app::DbEntityId& missionId) override;
    void EventMissionCompleted(const MissionCompleteData& data) override;
    void EventBoosterUsed(const GameResourceId& booster) override;
    void TrackAnalyticsEvent(const std::string& name, const AnalyticsParams& parameters) override;

private:
    GameProgressData Progress() const;
    template <typename F>
    void Each(F&& call) {
        for (const auto& reporter : _s.Reporters)
            call(*reporter);
    }

    Services _s;
    toolkit::StoredValue<int> _showedAds;
    toolkit::StoredValue<int> _startFirstLevel;
    float _startLoadAdTime = 0;
    float _deltaLoadAdTime = 0;
    bool _isAvailableAd = true;
    int _levelIndex = 0;
    bool _initialized = false;
    std::shared_ptr<AnalyticsTimerService> _timer;
    engine::Ref<engine::SceneObject> _timerRef;
    runtime::Connection _pause;
};

} // namespace game
