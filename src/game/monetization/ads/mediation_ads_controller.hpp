// The rewarded-video controller over the video service. It keeps one video loading: after a failed
// load it tries again 3 s later (real time), after every show at once. A show completes when the
// reward is received and fails with `AdsFailedException` when the video is closed first or cannot
// be displayed; with no video ready it fails at once with "No ads available!". A second show ends the
// first as failed.
#pragma once

#include "game/monetization/ads/ads_controller_base.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <optional>

namespace runtime {
class FrameScheduler;
}

namespace game {

class IRewardedVideoService;

class MediationAdsController final : public AdsControllerBase {
public:
    static constexpr const char* SdkKey = "petal-rush-desktop";
    static constexpr const char* RewardedAdUnitId = "rewarded-main";
    static constexpr double ReloadDelaySec = 3.0;

    /// Every reference must outlive the controller; starts the service.
    MediationAdsController(IRewardedVideoService& service, runtime::FrameScheduler& frames,
                           const engine::Time* time);
    ~MediationAdsController() override;

    bool IsAvailableAds() override;
    runtime::Task<> ShowAdAsync() override;

private:
    void OnInitialized();
    void Load();
    runtime::Task<> ReloadLaterAsync();
    /// Takes the pending show off the controller, then ends it (waiters may start the next show).
    void EndShow(bool rewarded);

    IRewardedVideoService& _service;
    runtime::FrameScheduler& _frames;
    std::string _loadedAdsUnitId;
    std::optional<runtime::TaskCompletionSource<>> _showAsync;
    bool _isInitialized = false;
    runtime::ConnectionSet _events;
    runtime::TaskScope _tasks;
};

} // namespace game
