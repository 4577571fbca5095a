/*
 * Drives the notice queue and its controller with a popup presenter and a tutorial gate that
 * complete only when a test says so. A notice passes from the controller into the queue, and a
 * drain opens one popup at a time, moving on when that popup's task completes. The queue and the
 * controller share one gate, so a single flag both turns new notices away and holds back queued
 * ones. No frame loop runs here: the checks rely on the waiting code having resumed by the time a
 * popup is closed or the gate is finished.
 */
#include "game/economy/api/rewards.hpp"
#include "game/economy/reward_notice_controller.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <gtest/gtest.h>

namespace economy_test {
namespace {

using namespace game;

/// Popups that stay open until the test closes them.
struct Popups final : IRewardPopupPresenter {
    std::vector<std::string> opened;
    std::vector<runtime::TaskCompletionSource<>> open;
    runtime::Task<> ShowRewardPopupAsync(std::optional<std::string> title,
                                         std::shared_ptr<IReward> reward) override {
        // Each entry reads reward, bar, title, such as "SoftCurrencyReward 2.00|T"; a missing
        // title leaves nothing after the bar.
        opened.push_back(reward->ToString() + "|" + title.value_or(""));
        open.emplace_back();
        return open.back().GetTask();
    }
    void CloseOldest() {
        // The source is copied and erased before it is completed. Completing it can resume the
        // drain, which opens the next popup and appends to this same vector, so a reference to the
        // front element could dangle. At least one popup must be open.
        auto popup = open.front();
        open.erase(open.begin());
        popup.SetResult();
    }
};

struct Gate final : ITutorialController {
    bool active = false;
    runtime::TaskCompletionSource<> finished;
    bool HasActiveStep() const override { return active; }
    runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken token) override {
        if (!active)
            return runtime::Task<>::CompletedTask();
        // The wait ends either through Finish or through the caller's token.
        return finished.GetTask().WaitAsync(token);
    }
    void Finish() {
        // The flag falls before the task completes, so code resumed inside SetResult already sees
        // that no step is active.
        active = false;
        finished.SetResult();
    }
    bool IsTutorialPassed() const override { return false; }
    bool IsScreenLocked() const override { return false; }
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(game::TutorialViewName, std::optional<app::DbEntityId>) override {
        co_return engine::Ref<engine::SceneObject>();
    }
    void TryStartTutorial(StepFilter) override {}
    runtime::Task<> CompleteAllTutorialAsync() override { return runtime::Task<>::CompletedTask(); }
};

struct MissionIncome final : IReward, INoNoticeReward {};
struct BonusMissionIncome final : IReward, INoNoticeReward {};

struct Notices : ::testing::Test {
    runtime::LogCapture log;
    std::shared_ptr<Popups> popups = std::make_shared<Popups>();
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::shared_ptr<RewardNoticeQueue> queue = std::make_shared<RewardNoticeQueue>(gate, popups);
    std::unique_ptr<RewardNoticeController> controller =
        std::make_unique<RewardNoticeController>(std::vector<std::shared_ptr<INoticeQueue>>{queue}, gate);
    std::vector<bool> visible;
    // Declared last and therefore destroyed first, before the vector its handler writes to and the
    // controller it listens to.
    runtime::Connection connection =
        controller->SubscribeNoticeVisibleChanged([this](bool v) { visible.push_back(v); });

    static RewardNotify Notice(double amount) {
        return RewardNotify(std::make_shared<SoftCurrencyReward>(amount), std::string("T"));
    }
};

TEST_F(Notices, EmptyDrainEndsAtOnceAfterTwoChanges) {
    // With nothing queued the drain never suspends, so both visibility changes have happened by
    // the time the call returns.
    auto drain = controller->DequeueAllAsync();
    EXPECT_TRUE(drain.IsCompletedSuccessfully());
    EXPECT_EQ(visible, (std::vector<bool>{true, false}));
    EXPECT_FALSE(controller->IsNoticeVisible());
}

TEST_F(Notices, BackToBackNoticesShareOneDrain) {
    auto first = controller->NotifyAsync(Notice(1));
    auto second = controller->NotifyAsync(Notice(2));
    EXPECT_EQ(popups->opened.size(), 1u);
    popups->CloseOldest();
    // A caller waits for the whole drain, not just for its own popup, so closing the first popup
    // leaves even the first task pending.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(popups->opened.size(), 2u);
    popups->CloseOldest();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(visible, (std::vector<bool>{true, false}));
}

TEST_F(Notices, TutorialDropsNewNoticesAndDelaysQueuedOnes) {
    gate->active = true;
    auto dropped = controller->NotifyAsync(Notice(1));
    EXPECT_TRUE(dropped.IsCompletedSuccessfully());
    EXPECT_TRUE(queue->IsQueueEmpty());

    gate->active = false;
    // Adding straight to the queue goes around the controller, which would drop the notice during
    // a step.
    queue->AddToQueue(Notice(2)); // queued just before a step starts
    gate->active = true;
    auto waiting = controller->DequeueAllAsync();
    EXPECT_TRUE(popups->opened.empty());
    gate->Finish();
    EXPECT_EQ(popups->opened, std::vector<std::string>{"SoftCurrencyReward 2.00|T"});
    popups->CloseOldest();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(Notices, QueueEmptiedDuringTheTutorialWaitShowsNothing) {
    queue->AddToQueue(Notice(1));
    gate->active = true;
    auto waiting = controller->DequeueAllAsync();
    // The queue had a notice when the drain began to wait, so the drain has to look again after
    // the wait instead of relying on what it saw before.
    queue->ClearQueue();
    gate->Finish();
    EXPECT_TRUE(popups->opened.empty());
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(Notices, ClearingKeepsTheOpenPopupAndReleasesWaitersWhenItCloses) {
    auto first = controller->NotifyAsync(Notice(1));
    auto second = controller->NotifyAsync(Notice(2));
    controller->ClearQueue();
    EXPECT_FALSE(first.IsCompleted());
    popups->CloseOldest();
    // The second notice was cleared and never opens, yet its caller is released together with the
    // first.
    EXPECT_EQ(popups->opened.size(), 1u);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    // A new drain after the clear works as usual.
    auto third = controller->NotifyAsync(Notice(3));
    popups->CloseOldest();
    EXPECT_TRUE(third.IsCompletedSuccessfully());
}

TEST_F(Notices, DrainCancelledByDisposalEndsAfterTheControllerIsGone) {
    auto waiting = controller->NotifyAsync(Notice(1));
    controller->Dispose();
    // The controller is destroyed while its drain still waits on the open popup. When the popup
    // closes, the drain must finish without needing the controller object.
    controller.reset();
    connection = {};
    popups->CloseOldest();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}

TEST_F(Notices, FailingPopupIsLoggedAndWaitersComplete) {
    auto waiting = controller->NotifyAsync(Notice(1));
    (void)controller->NotifyAsync(Notice(2));
    auto popup = popups->open.front();
    // As in CloseOldest, the source leaves the vector before it completes, here with an exception.
    popups->open.clear();
    popup.SetException(std::make_exception_ptr(runtime::InvalidOperationException("screen broke")));
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "screen broke"));
    EXPECT_FALSE(queue->IsQueueEmpty()); // the second stays for the next drain
}

TEST_F(Notices, CanNotifyExcludesSilentRewardsAndTheirSubclasses) {
    MissionIncome income;
    BonusMissionIncome bonus;
    SoftCurrencyReward soft(1);
    EXPECT_FALSE(controller->CanNotify(&income));
    EXPECT_FALSE(controller->CanNotify(&bonus));
    EXPECT_TRUE(controller->CanNotify(&soft));
    // Only the INoNoticeReward marker excludes a reward, so null passes.
    EXPECT_TRUE(controller->CanNotify(nullptr));
}

} // namespace
} // namespace economy_test
