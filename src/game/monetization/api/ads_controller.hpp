// Rewarded videos: one application-wide service that says whether a video is ready, shows it on
// request and completes the request when the player has earned the reward. The rewarded-video price
// processor is its only caller of `SetPlaceId` and `ShowAdAsync`; analytics listen to the events.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

#include <string>

namespace game {

class IAdsController {
public:
    virtual ~IAdsController() = default;

    /// A video became ready (true) or failed to load (false).
    runtime::Event<bool> OnRewardedVideoStateChanged;
    /// A show begins, at the placement.
    runtime::Event<const std::string&> OnAdsStart;
    /// The video could not be displayed (placement, error code).
    runtime::Event<const std::string&, int> OnAdsFailed;
    /// The player earned the reward.
    runtime::Event<const std::string&> OnAdsSuccess;
    runtime::Event<> OnAdsClosed;
    runtime::Event<> OnAdsClicked;
    /// Loading took longer than the request limit (seconds waited).
    runtime::Event<float> OnAdsTimeout;

    /// The placement reported with the next events.
    virtual void SetPlaceId(const std::string& id) = 0;
    virtual bool IsAvailableAds() = 0;
    /// Shows the video; completes when the reward is earned and fails otherwise (`AdsFailedException`
    /// for a failed show, a cancellation for one closed early).
    virtual runtime::Task<> ShowAdAsync() = 0;
};

/// A video that could not be shown or was not watched to its end; a cancellation, so the paying
/// site shows no error.
class AdsFailedException : public runtime::OperationCanceledException {
public:
    explicit AdsFailedException(std::string message = "The video was not watched.")
        : OperationCanceledException(std::move(message)) {}
};

} // namespace game
