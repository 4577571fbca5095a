/*
 * Turns the service's events into the controller's events and into the result of one pending task.
 * Construction initializes the service, `OnInitialized` hooks up the remaining events and requests
 * the first video, and from then on each hidden, undisplayable or failed video leads to another
 * `Load`. `ShowAdAsync` stores the task, and whichever event reaches `EndShow` first decides it.
 */
#include "game/monetization/ads/mediation_ads_controller.hpp"

#include "game/monetization/ads/rewarded_video_service.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game {

MediationAdsController::MediationAdsController(IRewardedVideoService& service,
                                               runtime::FrameScheduler& frames, const engine::Time* time)
    : AdsControllerBase(time)
    , _service(service)
    , _frames(frames) {
    // Subscribed before `Initialize`, since a service may report back inside that call, as the
    // desktop one does.
    _events += _service.OnInitialized.Subscribe([this] { OnInitialized(); });
    _service.Initialize(SdkKey);
}

MediationAdsController::~MediationAdsController() {
    // The delayed reload and the service's events are cut off first, so neither can call into the
    // controller while the last waiter is told of the failure.
    _tasks.Cancel();
    _events.Clear();
    if (auto show = std::exchange(_showAsync, std::nullopt))
        show->TrySetException(std::make_exception_ptr(AdsFailedException("User cancelled")));
}

void MediationAdsController::OnInitialized() {
    // A repeated report would subscribe every handler twice, and each video would then be counted
    // and reloaded twice.
    if (_isInitialized)
        return;
    _isInitialized = true;
    _events += _service.OnLoaded.Subscribe([this] {
        StopRequestTimeout();
        DoRewardedVideoStateChanged(true);
    });
    _events += _service.OnLoadFailed.Subscribe([this](int) {
        (void)_tasks.Start(&MediationAdsController::ReloadLaterAsync, this);
        DoRewardedVideoStateChanged(false);
    });
    _events += _service.OnDisplayFailed.Subscribe([this](int errorCode) {
        Load();
        DoAdsFailed(PlaceId(), errorCode);
        EndShow(false);
    });
    _events += _service.OnClicked.Subscribe([this] { DoAdsClicked(); });
    _events += _service.OnHidden.Subscribe([this] {
        DoAdsClosed();
        Load();
        EndShow(false);
    });
    // Arrives before the hidden event when a video is watched to its end: the task completes here,
    // and the `EndShow(false)` that follows finds nothing pending.
    _events += _service.OnRewardReceived.Subscribe([this] {
        DoAdsSuccess(PlaceId());
        EndShow(true);
    });
    Load();
}

void MediationAdsController::Load() {
    runtime::Log::Info("LoadGeneralRewardedAd");
    _loadedAdsUnitId = RewardedAdUnitId;
    StartRequestTimeout();
    _service.Load(_loadedAdsUnitId);
}

runtime::Task<> MediationAdsController::ReloadLaterAsync() {
    co_await _frames.DelayRealtime(ReloadDelaySec);
    Load();
}

bool MediationAdsController::IsAvailableAds() {
    return _isInitialized && _service.IsReady(_loadedAdsUnitId);
}

runtime::Task<> MediationAdsController::ShowAdAsync() {
    if (_showAsync) {
        runtime::Log::Error("Another ads already active - cancelling previous ads!");
        EndShow(false);
    }
    if (!IsAvailableAds())
        return runtime::Task<>::FromException(
            std::make_exception_ptr(runtime::Exception("No ads available!")));
    // A local copy: the service may answer inside `Show`, which clears the member.
    runtime::TaskCompletionSource<> show;
    // Must be in place before `Show`: a display failure raised inside that call ends the show
    // through this member, and the returned task is then already failed.
    _showAsync = show;
    StopRequestTimeout();
    DoAdsStart(PlaceId());
    _service.Show(_loadedAdsUnitId);
    return show.GetTask();
}

void MediationAdsController::EndShow(bool rewarded) {
    auto show = std::exchange(_showAsync, std::nullopt);
    if (!show)
        return;
    if (rewarded)
        show->TrySetResult();
    else
        show->TrySetException(std::make_exception_ptr(AdsFailedException("User cancelled")));
}

} // namespace game
