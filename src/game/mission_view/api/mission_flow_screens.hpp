// What the mission's lifecycle needs of the mission windows, so that it can run without knowing their
// classes. The screens feature implements `IMissionScreens`; the two continuation windows implement
// `IMissionContinuationScreens`. Every operation completes on a later frame at the earliest when a
// window animates.
#pragma once

#include "runtime/tasks/task.hpp"

#include <memory>

namespace game {

class EndMissionInfo;
class IPrice;

class IMissionScreens {
public:
    virtual ~IMissionScreens() = default;
    /// Shows the heads-up display; completes when it is shown.
    virtual runtime::Task<> ShowHudAsync() = 0;
    virtual bool IsHudOnTop() const = 0;
    virtual runtime::Task<> HideHudAsync() = 0;
    /// Shows the goals briefing and completes once it has left the screen stack.
    virtual runtime::Task<> ShowGoalsAndWaitAsync() = 0;
    /// The win window over the booked result, until it has left the stack.
    virtual runtime::Task<> ShowWinAndWaitAsync(std::shared_ptr<EndMissionInfo> info) = 0;
    virtual runtime::Task<> ShowLoseAndWaitAsync() = 0;
    /// Whether the pause window is in the screen stack.
    virtual bool IsPauseShown() const = 0;
    /// Starts showing the pause window; does not wait.
    virtual void ShowPause() = 0;
    /// Hides screens from the top until the heads-up display has gone, or the stack is empty.
    virtual runtime::Task<> HideDownToHudAsync() = 0;
    virtual void EnableMissionCompletionVfx() = 0;
    virtual void DisableMissionCompletionVfx() = 0;
    virtual void StopBoosterVfx() = 0;
};

class IMissionContinuationScreens {
public:
    virtual ~IMissionContinuationScreens() = default;
    /// Offers to go on for `price`; true when the player chose to pay (nothing is paid here). Completes
    /// once the window has left the stack.
    virtual runtime::Task<bool> OfferPaidContinuationAsync(std::shared_ptr<IPrice> price) = 0;
    /// Offers to go on after a rewarded video; true when the video was watched to the end.
    virtual runtime::Task<bool> OfferVideoContinuationAsync() = 0;
};

} // namespace game
