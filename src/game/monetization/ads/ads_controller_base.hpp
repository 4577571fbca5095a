// What every rewarded-video controller shares: the placement reported with the events, and the
// load-request limit, counted in real frame time by `Tick` so that a paused game still times out; a
// run of slow loads reports the timeout once until a video loads or a show starts.
#pragma once

#include "game/monetization/api/ads_controller.hpp"
#include "runtime/di/lifecycle.hpp"

#include <optional>
#include <string>

namespace engine {
struct Time;
}

namespace game {

class AdsControllerBase : public IAdsController, public runtime::di::ITickable {
public:
    static constexpr float AdsTimeoutLimitSec = 20.0f;

    /// `time` gives the frame's real delta; it must outlive the controller (null: no time passes).
    explicit AdsControllerBase(const engine::Time* time);

    void SetPlaceId(const std::string& id) override { _idPlace = id; }
    void Tick() override;

protected:
    void StartRequestTimeout();
    void StopRequestTimeout();
    void DoAdsStart(const std::string& placement);
    void DoAdsFailed(const std::string& placement, int errorCode);
    void DoAdsSuccess(const std::string& placement);
    void DoAdsClosed();
    void DoRewardedVideoStateChanged(bool available);
    void DoAdsClicked();

    const std::string& PlaceId() const { return _idPlace; }

private:
    const engine::Time* _time;
    std::string _idPlace;
    std::optional<float> _adsRequestTimeout;
    bool _timeoutSent = false;
};

} // namespace game
