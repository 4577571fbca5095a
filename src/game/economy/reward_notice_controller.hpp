// The reward popups of a loaded location: `RewardNoticeController` over the queues bound in the
// location's container (the game binds one, `RewardNoticeQueue`).
//
// A drain's state is shared with the drain coroutine, so a drain that ends after its controller was
// disposed touches nothing that is gone, and it clears the controller's current drain only when that
// is still its own.
#pragma once

#include "game/economy/api/reward_notice.hpp"
#include "runtime/di/container.hpp"

#include <deque>
#include <memory>
#include <vector>

namespace game {

class RewardNoticeController final : public IRewardNoticeController, public runtime::di::IDisposable {
public:
    using Inject = runtime::di::Inject<std::vector<std::shared_ptr<INoticeQueue>>, runtime::di::Container&>;
    /// The tutorial gate is taken from `container` when it binds one.
    RewardNoticeController(std::vector<std::shared_ptr<INoticeQueue>> queues,
                           runtime::di::Container& container);
    RewardNoticeController(std::vector<std::shared_ptr<INoticeQueue>> queues,
                           std::shared_ptr<ITutorialStepGate> gate);
    ~RewardNoticeController() override;

    bool IsNoticeVisible() const override;
    runtime::Connection SubscribeNoticeVisibleChanged(std::function<void(bool)> handler) override;
    runtime::Task<> NotifyAsync(RewardNotify notify) override;
    runtime::Task<> DequeueAllAsync() override;
    void ClearQueue() override;
    bool CanNotify(const IReward* reward) const override;
    /// Cancels the running drain.
    void Dispose() override;

    struct Drain;
    struct State;

private:
    std::shared_ptr<State> _state;
    std::vector<std::shared_ptr<INoticeQueue>> _controllers;
    std::shared_ptr<ITutorialStepGate> _tutorialController;
};

/// A first-in first-out queue of notices that waits for the tutorial before showing one.
class BaseNoticeQueue : public INoticeQueue {
public:
    explicit BaseNoticeQueue(std::shared_ptr<ITutorialStepGate> gate)
        : _gate(std::move(gate)) {}

    bool IsQueueEmpty() const override { return _queue.empty(); }
    void AddToQueue(RewardNotify notify) override;
    void ClearQueue() override { _queue.clear(); }
    runtime::Task<> TryDequeueAsync(runtime::CancellationToken cancellation) override;

protected:
    /// Shows one notice; completes when it has been seen.
    virtual runtime::Task<> NotifyAsync(RewardNotify notify, runtime::CancellationToken cancellation) = 0;

private:
    std::shared_ptr<ITutorialStepGate> _gate;
    std::deque<RewardNotify> _queue;
};

/// Shows each notice as the reward popup, through the presenter that the location's container binds.
/// Without one, the notice is logged and counts as seen.
class RewardNoticeQueue final : public BaseNoticeQueue {
public:
    using Inject = runtime::di::Inject<runtime::di::Container&>;
    explicit RewardNoticeQueue(runtime::di::Container& container);
    RewardNoticeQueue(std::shared_ptr<ITutorialStepGate> gate,
                      std::shared_ptr<IRewardPopupPresenter> presenter);

protected:
    runtime::Task<> NotifyAsync(RewardNotify notify, runtime::CancellationToken cancellation) override;

private:
    runtime::di::Container* _container = nullptr;
    std::shared_ptr<IRewardPopupPresenter> _presenter;
};

} // namespace game
