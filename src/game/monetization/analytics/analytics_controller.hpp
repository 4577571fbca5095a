// The location's analytics listener: while the location is loaded it turns the store's answers, the
// video events, the purchase tracker's reports, the mission bookkeeping, boosters and the tutorial's
// steps into reports of the analytics facade, and it passes custom events on. Each load starts an
// analytics session; unloading ends every subscription, so nothing is reported between locations.
// Sources missing from the container are not listened to. A failing report is logged and skipped, so
// analytics never break the subsystem that raised the event.
#pragma once

#include "game/monetization/api/analytics_service.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/event.hpp"

#include <memory>

namespace runtime::di {
class Container;
}

namespace game {

class IInAppController;
class IAdsController;
class IActiveMissionController;
class IMissionBoosterController;
class ITutorialController;
class GameContext;

class AnalyticsController final : public IAnalyticsController,
                                  public runtime::di::IInitializable,
                                  public runtime::di::IDisposable {
public:
    struct Sources {
        IInAppController* InApp = nullptr;
        IAdsController* Ads = nullptr;
        IPurchaseTracker* Purchases = nullptr;
        IActiveMissionController* Missions = nullptr;
        IMissionBoosterController* Boosters = nullptr;
        ITutorialController* Tutorial = nullptr;
        GameContext* Game = nullptr; ///< the watched-video count lives there
    };

    AnalyticsController(std::shared_ptr<IAnalyticsService> analytics, Sources sources);
    /// Takes the facade and whichever sources the container has.
    static std::shared_ptr<AnalyticsController> FromContainer(runtime::di::Container& container);

    void Initialize() override;
    void Dispose() override;
    void TrackAnalyticsEvent(const std::string& eventName, const AnalyticsParams& customParams) override;

private:
    std::shared_ptr<IAnalyticsService> _analytics;
    Sources _sources;
    bool _initializeCalled = false;
    runtime::ConnectionSet _connections;
};

} // namespace game
