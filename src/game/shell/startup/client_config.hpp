// The client-side settings of the game, one instance in the application container, read at start-up
// from the content's `ClientConfigHolder` asset. The defaults below are what a member the asset leaves
// out keeps; links point at placeholder pages.
#pragma once

#include "app/configdb/db_entity_id.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class GameCameraType { World = 0, UI = 1, FxOverlay = 2 };

struct ClientConfig {
    static constexpr const char* DefaultSoftCurrencyView = "Icon_Bank_Soft_1";
    static constexpr const char* DefaultHardCurrencyView = "Icon_Bank_Hard_1";

    std::string EmptySceneName = "Empty";
    std::string InitializeSceneName = "InitializeScene";
    std::string UISceneName = "UiScene";
    std::string LicenseUrl = "https://example.com/petal-rush/terms";
    std::string PrivacyUrl = "https://example.com/petal-rush/privacy";
    std::string SupportEMail = "support@example.com";
    std::string _rateUrlOther = "https://example.com/petal-rush/store";
    std::string _rateUrlAndroid = "https://example.com/petal-rush/store/android";
    std::string ConfInfoUrl = "https://example.com/petal-rush/tracking";
    std::int32_t PlayerMaxCapacity = 2; ///< two hands
    std::int32_t DefCustomerCd = 3;
    float DefaultAnimTime = 2;
    float ProdClueInactiveTimerSec = 7;
    float PaymentPendingClueTimerSec = 7;
    float LocationInactiveClueTimer = 8;
    float ClueLifetimeSec = 8;
    std::vector<app::DbEntityId> ClueLocations{app::DbEntityId("Location01")};

    const std::string& RateUrl() const { return _rateUrlAndroid; }
};

/// Set by the initialize state when start-up has finished; from then on pause and resume are
/// forwarded.
struct GameIsInitialized {
    bool Value = false;
};

/// Told when the application pauses (true) or resumes (false).
class IApplicationPauseHandler {
public:
    virtual ~IApplicationPauseHandler() = default;
    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace game
