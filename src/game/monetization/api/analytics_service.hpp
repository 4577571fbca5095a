// Reports of what the player does, to every analytics back end at once. The game talks only to this
// facade; it adds where the player is and the session number to each report. Application lifetime.
// `IAnalyticsController` is the location-lifetime side that also takes custom events.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/purchase_tracker.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class IPrice;
class IReward;
struct MissionCompleteData;
struct ResultPurchaseEx;

/// Custom event parameters, in the order they are sent.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

/// A store purchase as revenue.
struct RevenueData {
    float Amount = 0;
    std::string Currency;
    std::string TransactionID;
    std::string ProductId;
};

/// Where the player is, sent with most reports.
struct GameProgressData {
    app::DbEntityId LocationId;
    app::DbEntityId MissionId;
    int MissionIndex = 0;
    bool IsInfiniteMission = false;
};

/// One parameter of a back end's event; written "['Key'='Value']".
struct EventParam {
    std::string Key;
    std::string Value;
    std::string ToString() const { return "['" + Key + "'='" + Value + "']"; }
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void StartSession() = 0;
    virtual void SetCurrentNumberLevel(int level) = 0;
    virtual void TrackProcessedPrice(const std::shared_ptr<IPrice>& price, const PriceProcessData& data) = 0;
    virtual void TrackProcessedBankItem(const std::shared_ptr<IPrice>& price,
                                        const std::shared_ptr<IReward>& reward,
                                        const std::optional<BankItemProcessData>& data) = 0;
    virtual void ResultInAppPurchase(const ResultPurchaseEx& result) = 0;
    virtual void EventAdsChangeAvailableShow(bool available) = 0;
    virtual void CountShowedAds(int count) = 0;
    virtual void EventAdsProposal(const std::string& placement) = 0;
    virtual void EventAdsStartShow(const std::string& placement) = 0;
    virtual void EventAdsErrorShow(const std::string& placement, int errorCode) = 0;
    virtual void EventAdsClick() = 0;
    virtual void EventAdsSuccessShow(const std::string& placement) = 0;
    virtual void EventNoAdsTimeout(float seconds) = 0;
    virtual void EventStartTutorial(const std::string& stepId) = 0;
    virtual void EventCompleteTutorial(const std::string& stepId) = 0;
    virtual void EventExtendedTutorial(int step) = 0;
    virtual void EventTutorial(int step) = 0;
    virtual void EventOfferShowed(const std::string& offerType) = 0;
    virtual void EventOfferClicked(const std::string& offerType) = 0;
    virtual void EventMissionStarted(const app::DbEntityId& missionId) = 0;
    virtual void EventMissionCompleted(const MissionCompleteData& data) = 0;
    virtual void EventBoosterUsed(const GameResourceId& booster) = 0;
    virtual void TrackAnalyticsEvent(const std::string& name, const AnalyticsParams& parameters) = 0;
};

class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;
    /// Passed on unchanged to `IAnalyticsService::TrackAnalyticsEvent`.
    virtual void TrackAnalyticsEvent(const std::string& eventName, const AnalyticsParams& customParams) = 0;
};

} // namespace game
