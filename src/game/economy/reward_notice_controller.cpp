/*
 * Queues reward notices and shows them one at a time through a single running drain. `NotifyAsync`
 * adds a notice to every queue and calls `DequeueAllAsync`, which starts a drain or joins the
 * current one; the drain then takes notices until all queues are empty. Each queue waits for the
 * tutorial, removes its front notice and shows it, in `RewardNoticeQueue` through the popup
 * presenter. `State` is shared by controller and drain and holds the visible flag and the current
 * drain, while `Drain` holds the cancellation and the completion its callers wait for.
 */
#include "game/economy/reward_notice_controller.hpp"

#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_completion_source.hpp"

namespace game {

// One run over the queues. `done` is completed on every ending, whether finished, cancelled or
// failed, so waiters aren't left hanging.
struct RewardNoticeController::Drain {
    runtime::CancellationTokenSource cancellation;
    runtime::TaskCompletionSource<bool> done;
};

struct RewardNoticeController::State {
    bool isNoticeVisible = false;
    runtime::Event<bool> noticeVisibleChanged;
    std::shared_ptr<Drain> current;

    // Raises the event only on a real change, so hiding twice, once in `ClearQueue` and again when
    // the cancelled drain ends, notifies subscribers once.
    void SetVisible(bool visible) {
        if (isNoticeVisible == visible)
            return;
        isNoticeVisible = visible;
        noticeVisibleChanged.Raise(visible);
    }
    /// Forgets the running drain and cancels it; its waiters are released when it ends.
    void StopDrain() {
        // `current` is emptied before the cancel, so code that runs inside `Cancel` already sees
        // no running drain and the ending one has nothing of its own to clear.
        if (auto drain = std::exchange(current, nullptr))
            drain->cancellation.Cancel();
    }
};

namespace {

using Drain = RewardNoticeController::Drain;
using State = RewardNoticeController::State;

// Takes its arguments by value: the coroutine keeps its own references to state, queues and drain
// and can outlive the controller.
runtime::Task<> RunDrain(std::shared_ptr<State> state, std::vector<std::shared_ptr<INoticeQueue>> queues,
                         std::shared_ptr<Drain> drain) {
    state->SetVisible(true);
    const runtime::CancellationToken token = drain->cancellation.Token();
    std::exception_ptr failure;
    try {
        for (;;) {
            std::shared_ptr<INoticeQueue> next;
            // The search starts at the first queue again after each notice, so earlier queues have
            // priority. With A holding one notice and B two, A's goes first, then B's first; if A
            // gets a new one meanwhile, it is shown before B's second.
            for (const auto& queue : queues)
                if (!queue->IsQueueEmpty()) {
                    next = queue;
                    break;
                }
            if (!next)
                break;
            co_await next->TryDequeueAsync(token);
            // A queue may return normally although the token was cancelled meanwhile; this check
            // ends the drain before it takes another notice.
            token.ThrowIfCancellationRequested();
        }
    } catch (const runtime::OperationCanceledException&) {
        // Cleared or disposed: end quietly.
    } catch (...) {
        failure = std::current_exception();
    }
    state->SetVisible(false);
    // The drain is forgotten before its waiters are released: a waiter that sends a new notice
    // right away then starts a fresh drain and doesn't join this finished one. The comparison
    // protects a newer drain that has taken its place.
    if (state->current == drain)
        state->current = nullptr;
    drain->done.TrySetResult(true);
    // Waiters have already been released with success, so a failure doesn't reach them through
    // `done`; it is logged here and rethrown into the drain's own task.
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            runtime::Log::Error(std::string("[Finance] Reward notices failed: ") + e.what());
        }
        std::rethrow_exception(failure);
    }
}

runtime::Task<> WaitForDrain(std::shared_ptr<Drain> drain) {
    co_await drain->done.GetTask();
}

} // namespace

RewardNoticeController::RewardNoticeController(std::vector<std::shared_ptr<INoticeQueue>> queues,
                                               runtime::di::Container& container)
    : RewardNoticeController(std::move(queues), container.TryResolve<ITutorialController>()) {}

RewardNoticeController::RewardNoticeController(std::vector<std::shared_ptr<INoticeQueue>> queues,
                                               std::shared_ptr<ITutorialController> gate)
    : _state(std::make_shared<State>())
    , _controllers(std::move(queues))
    , _tutorialController(std::move(gate)) {}

RewardNoticeController::~RewardNoticeController() {
    Dispose();
}

bool RewardNoticeController::IsNoticeVisible() const {
    return _state->isNoticeVisible;
}

runtime::Connection RewardNoticeController::SubscribeNoticeVisibleChanged(std::function<void(bool)> handler) {
    return _state->noticeVisibleChanged.Subscribe(std::move(handler));
}

runtime::Task<> RewardNoticeController::NotifyAsync(RewardNotify notify) {
    // During an active tutorial step the notice is dropped, not kept for later, and the caller
    // gets a finished task.
    if (_tutorialController && _tutorialController->HasActiveStep())
        return runtime::Task<>::CompletedTask();
    for (const auto& queue : _controllers)
        queue->AddToQueue(notify);
    return DequeueAllAsync();
}

runtime::Task<> RewardNoticeController::DequeueAllAsync() {
    std::shared_ptr<Drain> drain = _state->current;
    if (!drain) {
        drain = std::make_shared<Drain>();
        // Set before the drain starts, since it may run to its end inside the call and must find
        // itself here to clear it.
        _state->current = drain;
        // The drain belongs to the controller, not to the caller's scope: it starts in the application's
        // scope and otherwise stops only through its own source.
        runtime::detail::AmbientTokenScope detached(nullptr);
        (void)RunDrain(_state, _controllers, drain); // the controller's, as above
    }
    // A drain that found nothing has ended inside the call above; `drain` keeps its source alive.
    return WaitForDrain(std::move(drain));
}

void RewardNoticeController::ClearQueue() {
    _state->SetVisible(false);
    // The queues are emptied before the drain is cancelled, so a drain that resumes finds none of
    // the old notices.
    for (const auto& queue : _controllers)
        queue->ClearQueue();
    _state->StopDrain();
}

bool RewardNoticeController::CanNotify(const IReward* reward) const {
    // A null reward may be notified; only rewards that implement `INoNoticeReward` are refused.
    return !reward || !dynamic_cast<const INoNoticeReward*>(reward);
}

void RewardNoticeController::Dispose() {
    // May be called repeatedly, as by the owner and then the destructor: after the first call
    // there is no current drain left to cancel.
    _state->StopDrain();
}

void BaseNoticeQueue::AddToQueue(RewardNotify notify) {
    // Notices without a reward are dropped here, which lets `RewardNoticeQueue::NotifyAsync` use
    // `Model()` without a check.
    if (notify.Model())
        _queue.push_back(std::move(notify));
}

runtime::Task<> BaseNoticeQueue::TryDequeueAsync(runtime::CancellationToken cancellation) {
    if (_queue.empty())
        co_return;
    if (_gate)
        co_await _gate->WaitForActiveStepFinishedAsync(cancellation);
    // The queue may have been cleared during the tutorial's wait.
    if (_queue.empty())
        co_return;
    // Removed before it is shown, so a popup that fails isn't tried again, and clearing the queue
    // meanwhile doesn't touch the notice on screen.
    RewardNotify item = std::move(_queue.front());
    _queue.pop_front();
    co_await NotifyAsync(std::move(item), cancellation);
}

RewardNoticeQueue::RewardNoticeQueue(runtime::di::Container& container)
    : BaseNoticeQueue(container.TryResolve<ITutorialController>())
    , _container(&container) {}

RewardNoticeQueue::RewardNoticeQueue(std::shared_ptr<ITutorialController> gate,
                                     std::shared_ptr<IRewardPopupPresenter> presenter)
    : BaseNoticeQueue(std::move(gate))
    , _presenter(std::move(presenter)) {}

// The token is not used: cancelling the drain doesn't close a popup through this call, and the
// drain stops once the popup has completed.
runtime::Task<> RewardNoticeQueue::NotifyAsync(RewardNotify notify, runtime::CancellationToken) {
    std::shared_ptr<IRewardPopupPresenter> presenter = _presenter;
    if (!presenter && _container)
        presenter = _container->TryResolve<IRewardPopupPresenter>();
    if (!presenter) {
        runtime::Log::Warning("[Finance] No reward popup to show " + notify.Model()->ToString());
        co_return;
    }
    co_await presenter->ShowRewardPopupAsync(notify.TitleText(), notify.Model());
}

} // namespace game
