// One analytics back end, as the facade sees it. `s` is the play-time session number. An operation a
// back end has no use for does nothing there. Calls come on the main thread, one reporter after
// another.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/monetization/api/analytics_service.hpp"
#include "runtime/time/time_span.hpp"

#include <memory>
#include <optional>
#include <string>

namespace game {

// Defines the set of calls through which game happenings reach a back end, so the caller needs no
// knowledge of event names or parameter formats. Initialize and StartSession set a back end up;
// the remaining calls each report one happening, mostly with the session number and, where it
// matters, the player's progress. Everything is pure virtual, so a new back end must answer each
// call, if only with an empty body, and a call added here must be added to both existing
// reporters.
class IAnalyticsReporter {
public:
    virtual ~IAnalyticsReporter() = default;
    virtual void Initialize() = 0;
    virtual void StartSession() = 0;
    // Carries the spent amount and where it was spent; the implementation decides which price
    // kinds it reports.
    virtual void TrackProcessedPrice(const std::shared_ptr<IPrice>& price, const PriceProcessData& data,
                                     const GameProgressData& progress, int s) = 0;
    /// `data` is absent for items that do not report as offers.
    virtual void TrackProcessedBankItem(const std::shared_ptr<IPrice>& price,
                                        const std::shared_ptr<IReward>& reward,
                                        const std::optional<BankItemProcessData>& data,
                                        const GameProgressData& progress, int s) = 0;
    // Real-money payment; a call stands for one transaction.
    virtual void TrackRevenue(const RevenueData& revenue, const GameProgressData& progress, int s) = 0;
    virtual void GoNextLevel(int indexLevel, int s) = 0;
    // Takes the running total, not an increment. Milestones are matched by equality, so a skipped
    // total loses its milestone. An absent time means the first-day variant is not reported.
    virtual void CountShowedAds(int showedAds, std::optional<runtime::TimeSpan> timeFromGameStart) = 0;
    virtual void EventAdsProposal(const std::string& placement, int s) = 0;
    virtual void EventAdsStartShow(float deltaLoadAdTime, const std::string& placement, int s) = 0;
    virtual void EventAdsErrorShow(const std::string& placement, int errorCode, int s) = 0;
    virtual void EventAdsClick() = 0;
    virtual void EventAdsSuccessShow(const std::string& placement, const GameProgressData& progress,
                                     int s) = 0;
    // Separate from EventTutorial below: the metrics back end takes this step number, the
    // attribution back end takes that one.
    virtual void EventExtendedTutorial(int step, int s) = 0;
    virtual void EventStartTutorial(const std::string& stepId, int s) = 0;
    virtual void EventCompleteTutorial(const std::string& stepId, int s) = 0;
    virtual void EventTutorial(int step, int s) = 0;
    virtual void EventNoAdsTimeout(float timeoutSec) = 0;
    virtual void EventSpecialEventOut(const std::string& sourceId, int s) = 0;
    virtual void ReportProgress(int value, const std::string& status, int s) = 0;
    // The second string becomes the event name and the first a parameter value; both are strings,
    // so swapped arguments still compile.
    virtual void OfferEvent(const std::string& offerType, const std::string& type, int s) = 0;
    virtual void EventMissionStarted(const app::DbEntityId& id, int s) = 0;
    virtual void EventMissionCompleted(const MissionCompleteData& data, int s) = 0;
    virtual void EventBoosterUsed(const GameResourceId& id, int s) = 0;
    virtual void EventFirst60MTimer(int currentMinute, int s) = 0;
    virtual void EventEach24HTimer(int daysNumber, int time, int s) = 0;
    virtual void TrackAnalyticsEvent(const std::string& eventName, int s,
                                     const AnalyticsParams& customParams) = 0;
};

} // namespace game
