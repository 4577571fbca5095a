/*
 * Counts down an ad request's time limit and relays ad results to subscribers as events.
 * `StartRequestTimeout` arms the countdown, `Tick` advances it, and `StopRequestTimeout` cancels
 * it and allows the timeout to be reported again.
 */
#include "game/monetization/ads/ads_controller_base.hpp"

#include "engine/scene/time.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace game {

AdsControllerBase::AdsControllerBase(const engine::Time* time)
    : _time(time) {}

void AdsControllerBase::Tick() {
    if (!_adsRequestTimeout)
        return;
    *_adsRequestTimeout -= _time ? _time->unscaledDeltaTime : 0.0f;
    if (*_adsRequestTimeout > 0)
        return;
    const float left = std::max(0.0f, *_adsRequestTimeout);
    // Countdown and flag are both settled before the event is raised, so a handler may start or
    // stop the timeout without its change being overwritten.
    _adsRequestTimeout.reset();
    if (!_timeoutSent) {
        _timeoutSent = true;
        OnAdsTimeout.Raise(AdsTimeoutLimitSec - left);
    }
}

void AdsControllerBase::StartRequestTimeout() {
    // A second start while the countdown runs does not extend it. After a reported timeout, a new
    // countdown stays silent unless `StopRequestTimeout` came first.
    if (!_adsRequestTimeout)
        _adsRequestTimeout = AdsTimeoutLimitSec;
}

void AdsControllerBase::StopRequestTimeout() {
    _adsRequestTimeout.reset();
    _timeoutSent = false;
}

void AdsControllerBase::DoAdsStart(const std::string& placement) {
    OnAdsStart.Raise(placement);
}

void AdsControllerBase::DoAdsFailed(const std::string& placement, int errorCode) {
    runtime::Log::Info("[Ads] Ads failed");
    OnAdsFailed.Raise(placement, errorCode);
}

void AdsControllerBase::DoAdsSuccess(const std::string& placement) {
    runtime::Log::Info("[Ads] Ads success");
    OnAdsSuccess.Raise(placement);
}

void AdsControllerBase::DoAdsClosed() {
    runtime::Log::Info("[Ads] Ads closed by user");
    OnAdsClosed.Raise();
}

void AdsControllerBase::DoRewardedVideoStateChanged(bool available) {
    OnRewardedVideoStateChanged.Raise(available);
}

void AdsControllerBase::DoAdsClicked() {
    OnAdsClicked.Raise();
}

} // namespace game
