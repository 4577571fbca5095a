// The reward popups of a loaded location: granted rewards are queued, shown one after another out of
// the tutorial's way, and a grant can wait until every queued popup has been seen.
//
// All concurrent waiters share one drain. A drain that finds nothing ends at once; a cleared or
// disposed controller cancels its drain, whose waiters then still complete normally once the open
// popup (if any) has closed. Main thread only.
#pragma once

#include "game/economy/api/finance_contracts.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

/// One queued reward popup: the granted reward and the popup's title (none for no title).
class RewardNotify {
public:
    RewardNotify(std::shared_ptr<IReward> model, std::optional<std::string> titleText)
        : _model(std::move(model))
        , _titleText(std::move(titleText)) {}

    const std::shared_ptr<IReward>& Model() const { return _model; }
    const std::optional<std::string>& TitleText() const { return _titleText; }

private:
    std::shared_ptr<IReward> _model;
    std::optional<std::string> _titleText;
};

class IRewardNoticeController {
public:
    virtual ~IRewardNoticeController() = default;
    /// True while a drain runs.
    virtual bool IsNoticeVisible() const = 0;
    /// Raised with the new value whenever `IsNoticeVisible` changes.
    virtual runtime::Connection SubscribeNoticeVisibleChanged(std::function<void(bool)> handler) = 0;
    /// Dropped (completes at once) while a tutorial step is active; otherwise queued, and completes when
    /// the queue has been drained, this notice included.
    virtual runtime::Task<> NotifyAsync(RewardNotify notify) = 0;
    /// Joins the running drain or starts one.
    virtual runtime::Task<> DequeueAllAsync() = 0;
    /// Empties the queues and cancels the drain (an open popup stays open).
    virtual void ClearQueue() = 0;
    /// False for rewards implementing `INoNoticeReward`; true otherwise, null included.
    virtual bool CanNotify(const IReward* reward) const = 0;
};

/// One queue of notices.
class INoticeQueue {
public:
    virtual ~INoticeQueue() = default;
    virtual bool IsQueueEmpty() const = 0;
    /// A notice without a reward is ignored.
    virtual void AddToQueue(RewardNotify notify) = 0;
    virtual void ClearQueue() = 0;
    /// Nothing when empty; otherwise waits until no tutorial step is active, takes the oldest notice
    /// and shows it.
    virtual runtime::Task<> TryDequeueAsync(runtime::CancellationToken cancellation) = 0;
};

/// What the notices know of the tutorial. Without one bound in the location's container, no step is
/// ever active.
class ITutorialStepGate {
public:
    virtual ~ITutorialStepGate() = default;
    virtual bool HasActiveStep() const = 0;
    /// Completes once no step is active (checked once per frame); ends cancelled with the token.
    virtual runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken cancellation) = 0;
};

/// Shows the reward popup of one notice and completes when it has left the screen stack. The
/// cancellation of a drain is not passed on: an open popup stays until the player closes it.
class IRewardPopupPresenter {
public:
    virtual ~IRewardPopupPresenter() = default;
    virtual runtime::Task<> ShowRewardPopupAsync(std::optional<std::string> titleText,
                                                 std::shared_ptr<IReward> reward) = 0;
};

} // namespace game
