// The economy's test contexts with the gifts' tables and components, a real finance processor, and
// doubles for the tutorial gate, the reward popups and the screen stack: the popups stay open until the
// test closes them, so a test can look at the state while one is showing.
#pragma once

#include "../economy/economy_fixture.hpp"
#include "../location/one_location_service.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/location/api/location_components.hpp"
#include "game/monetization/daily_bonus/daily_bonus_data.hpp"
#include "game/monetization/progress_rewards/progress_reward_data.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/screens/screen_manager.hpp"

#include <deque>
#include <string>
#include <vector>

namespace gifts_test {

/// Reward popups that stay open until `CloseNext`.
class HeldPopups final : public game::IRewardNoticeController {
public:
    // Follows from the queue alone: true from the moment a popup is queued until `CloseNext` has
    // taken out the last one.
    bool IsNoticeVisible() const override { return !open.empty(); }
    // The handler is dropped and an empty connection returned, so code that relies on being told
    // of a change hears nothing from this double.
    runtime::Connection SubscribeNoticeVisibleChanged(std::function<void(bool)>) override { return {}; }
    // Records the reward, runs the hook, then queues a completion source and returns its task.
    // While `onShow` runs, the new popup is not yet in `open`: `IsNoticeVisible` does not count it
    // and `CloseNext` can't close it.
    runtime::Task<> NotifyAsync(game::RewardNotify notify) override {
        shown.push_back(notify.Model());
        if (onShow)
            onShow();
        open.emplace_back();
        return open.back().GetTask();
    }
    runtime::Task<> DequeueAllAsync() override { return runtime::Task<>::CompletedTask(); }
    void ClearQueue() override {}
    bool CanNotify(const game::IReward*) const override { return true; }

    // Closes the oldest popup. Its source is copied out and removed before it is completed,
    // because the code waiting on it can resume inside `SetResult`; with the entry still queued,
    // that code would see the closed popup as visible. At least one popup must be open, since
    // `front()` of an empty deque is undefined.
    void CloseNext() {
        auto popup = open.front();
        open.pop_front();
        popup.SetResult();
    }

    // Closing a popup does not shorten this list: it holds each reward notified so far in order,
    // while `open` holds only the popups still showing.
    std::vector<std::shared_ptr<game::IReward>> shown;
    std::deque<runtime::TaskCompletionSource<>> open;
    std::function<void()> onShow; ///< runs as a popup opens, before it is awaited
};

/// A tutorial whose one step runs until `FinishStep`.
class GateTutorial final : public game::ITutorialController {
public:
    bool HasActiveStep() const override { return active; }
    bool IsTutorialPassed() const override { return true; }
    bool IsScreenLocked() const override { return false; }
    // Ignores the cancellation token, so a wait begun during an active step ends only through
    // `FinishStep`. With no active step the returned task is already complete.
    runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken) override {
        return active ? idle.GetTask() : runtime::Task<>::CompletedTask();
    }
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(game::TutorialViewName, std::optional<app::DbEntityId>) override {
        return runtime::Task<engine::Ref<engine::SceneObject>>::FromResult({});
    }
    void TryStartTutorial(StepFilter) override {}
    runtime::Task<> CompleteAllTutorialAsync() override { return runtime::Task<>::CompletedTask(); }

    // Clears `active` first, so code that resumes inside `SetResult` already sees no running step.
    // Serves one step per object: `idle` is not renewed, so waiters of a second step would get a
    // task that is already complete.
    void FinishStep() {
        active = false;
        idle.SetResult();
    }

    bool active = false;
    runtime::TaskCompletionSource<> idle;
};

/// Records the screens asked for and keeps the stack empty (a shown screen is at once gone again).
class RecordingScreens final : public ui::IScreenManager {
public:
    const std::vector<ui::ScreenPtr>& Stack() const override { return _stack; }
    // Null however many screens were asked for, in keeping with the empty stack; a test that needs
    // a particular screen on top needs another double.
    ui::IUIScreenBase* TopScreen() const override { return nullptr; }
    void SetCanGoBack(std::function<bool()>) override {}
    void Register(ui::ScreenPtr) override {}
    void Unregister(const ui::IUIScreenBase&) override {}
    runtime::Task<> ShowAsync(ui::ScreenType screenType, std::optional<ui::ArgsType>,
                              std::shared_ptr<ui::IScreenArgs> args) override {
        // Keeps the arguments alive and in order, so a test can cast them to the kind it expects
        // after the call has returned.
        shown.emplace_back(screenType, std::move(args));
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> HideAsync(const ui::ScreenType&) override { return runtime::Task<>::CompletedTask(); }
    runtime::Event<ui::IUIScreenBase&>& OnScreenDisplayed() override { return _displayed; }
    runtime::Event<ui::IUIScreenBase&>& OnScreenRemoved() override { return _removed; }
    void Resolve(runtime::di::Container&) override {}
    runtime::FrameScheduler& Frames() const override { return _frames; }

    std::vector<std::pair<ui::ScreenType, std::shared_ptr<ui::IScreenArgs>>> shown;

private:
    std::vector<ui::ScreenPtr> _stack;
    runtime::Event<ui::IUIScreenBase&> _displayed;
    runtime::Event<ui::IUIScreenBase&> _removed;
    // Mutable because the const `Frames()` hands out a non-const reference.
    mutable runtime::FrameScheduler _frames;
};

// Its address goes to the `EconomyTest` constructor; the unnamed registry parameter is there only
// to fit that signature.
inline void RegisterGifts(runtime::TypeRegistry&, runtime::ModuleBuilder& game) {
    game::RegisterDailyBonusData(game);
    game::RegisterProgressRewardData(game);
}

class GiftsTest : public economy_test::EconomyTest {
protected:
    GiftsTest()
        : EconomyTest(&RegisterGifts) {
        notices = std::make_shared<HeldPopups>();
        tutorial = std::make_shared<GateTutorial>();
    }
    // A test may end with a popup open and a call still waiting on it. The body of a destructor
    // runs before the members are destroyed, so the scope is cancelled while the popups, the
    // tutorial and the data still exist.
    ~GiftsTest() override { tasks.Cancel(); }

    /// Builds the configuration from the rows added so far.
    void BuildData(std::vector<std::shared_ptr<app::IDbCollection>> tables) {
        // The table list is taken by value and the logic configuration is added here, so callers
        // pass only their own tables. A second call replaces `data.Context`.
        auto logic = std::make_shared<game::LogicConfig>();
        logic->DailyBonusMissionNumber = dailyBonusMissionNumber;
        tables.push_back(app::DbCollection::Of<game::LogicConfig>({logic}));
        app::MemoryCtxBuilder builder(std::move(tables));
        data.Context = builder.BuildAsync(nullptr).Result();
    }
    double Soft() { return game::CGameResourcesExtensions::Get(Game(), game::GameResourceId::SoftCurrency); }
    static std::shared_ptr<game::IReward> Coins(double amount) {
        return std::make_shared<game::SoftCurrencyReward>(amount, "Icon_Bank_Soft_1");
    }

    // Read by `BuildData`, so a test that wants another mission must set this first; a later
    // change does not reach the configuration already built.
    int dailyBonusMissionNumber = 1;
    std::shared_ptr<HeldPopups> notices;
    std::shared_ptr<GateTutorial> tutorial;
    game::OneLocationService locations;
    runtime::TaskScope tasks;
};

} // namespace gifts_test
