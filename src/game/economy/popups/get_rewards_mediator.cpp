/*
 * Runs the reward popup through its stages: build pooled rows, show the view, scale the rows in,
 * allow closing. Each call to ShowAsync creates a Showing object and a task scope; the coroutines
 * carry that Showing and compare it with the current one after they resume, to learn whether they
 * are still wanted. HideAsync ends the showing first and gives the rows back once the view is
 * hidden.
 */
#include "game/economy/popups/get_rewards_mediator.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/popups/get_rewards_view.hpp"
#include "game/economy/popups/reward_info_presenter.hpp"
#include "game/economy/popups/rewards_single_item_widget.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "runtime/text/format.hpp"
#include "toolkit/pool/object_pool_extensions.hpp"
#include "ui/controls/ui_tweens.hpp"
#include "ui/extensions/ui_extensions.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_types.hpp"

namespace game {

/// One showing of the popup. Late labels hold it weakly: once the popup is hidden or shown again,
/// the showing is gone and what arrives is dropped.
struct GetRewardsMediator::Showing {
    // Set at the end of the row animation. It lives in the showing, so a new showing starts out
    // closed to clicks without any reset.
    bool closeAllowed = false;
};

namespace {

// The scale a row starts from before it grows to 1.
constexpr float HiddenScale = 0.1f;

} // namespace

GetRewardsMediator::GetRewardsMediator(GetRewardsView& view, app::IAssetProvider& assets,
                                       IFinanceProcessor& finance, ui::IScreenManager& screens,
                                       runtime::di::Container& container)
    : _view(view)
    , _assets(assets)
    , _finance(finance)
    , _screens(screens)
    , _info(container.TryResolve<IRewardInfoPresenter>())
    , _lockScreen(container.TryResolve<LockScreenView>().get()) {
    _spawnedItems.reserve(32);
}

// Cancels what is still running before the members go, as the coroutines use this object directly.
GetRewardsMediator::~GetRewardsMediator() {
    if (_tokenSource)
        _tokenSource->Cancel();
}

// A null reward comes back as a list with one null part, not as an empty list; BuildItemsAsync
// turns that into a blank row and a log entry.
std::vector<std::shared_ptr<IReward>> GetRewardsMediator::PartsOf(const std::shared_ptr<IReward>& reward) {
    if (const auto* pack = dynamic_cast<const PackReward*>(reward.get()))
        return pack->Rewards;
    return {reward};
}

bool GetRewardsMediator::IsDurationReward(const IReward& reward) {
    return dynamic_cast<const PlayerInfinityLivesReward*>(&reward) != nullptr;
}

// Skips rows that have been destroyed, so the result can be shorter than the list of spawned
// items.
std::vector<RewardsSingleItemWidget*> GetRewardsMediator::Rows() const {
    std::vector<RewardsSingleItemWidget*> rows;
    for (const auto& row : _spawnedItems)
        if (auto* alive = row.Get())
            rows.push_back(alive);
    return rows;
}

bool GetRewardsMediator::CloseAllowed() const {
    return _showing && _showing->closeAllowed;
}

runtime::Task<> GetRewardsMediator::ShowAsync(std::string titleText, std::shared_ptr<IReward> reward,
                                              std::function<void()> onClose) {
    // The earlier showing must end before its scope is replaced, so that its coroutines find
    // themselves out of date when they resume.
    EndShowing();
    auto showing = std::make_shared<Showing>();
    _showing = showing;
    _tokenSource = std::make_unique<runtime::TaskScope>();
    _view->SetCloseClick(std::move(onClose));
    // The whole show runs in the showing's scope, so that a hide or the mediator's end stops it.
    return _tokenSource->Start(&GetRewardsMediator::ShowInScopeAsync, this, showing, std::move(titleText),
                               std::move(reward));
}

runtime::Task<> GetRewardsMediator::ShowInScopeAsync(std::shared_ptr<Showing> showing, std::string titleText,
                                                     std::shared_ptr<IReward> reward) {
    GetRewardsView& view = *_view;
    view.SetCloseEnabled(false);
    // The default texts stay terms, so that they follow the language.
    view.SetTitleTerm(std::string(DefaultTitleTerm));
    if (titleText.empty())
        view.SetRewardNameTerm(std::string(DefaultDescTerm));
    else
        view.SetRewardName(titleText);

    // All icons are awaited here, before the view is shown, so the player doesn't see rows fill up
    // one by one.
    co_await BuildItemsAsync(showing, std::move(reward));
    if (_showing != showing || !_view)
        co_return;
    co_await _view->ShowAsync(ui::UIShowFlags::BringToFront);
    // A hide may have come while the view was opening. Going on would register the unlocker after
    // HideAsync had removed it, and the lock would stay open for this popup.
    if (_showing != showing)
        co_return;
    if (_lockScreen)
        _lockScreen->AddUnlocker(ScreenLockerId(std::string(LockHandle)));
    (void)_tokenSource->Start(&GetRewardsMediator::AnimateItemsAsync, this, showing, _tokenSource->Token());
}

// Takes a row from the pool and puts it into its starting state. A recycled row still has the
// state of its last use, so whatever matters has to be set again here or in BuildItemsAsync.
RewardsSingleItemWidget& GetRewardsMediator::SpawnRow() {
    GetRewardsView& view = *_view;
    // The pool is bound on first use, to this view's world.
    if (!toolkit::ObjectPool::IsBound())
        toolkit::ObjectPool::Bind(view.GetWorld(), _screens.Frames());
    RewardsSingleItemWidget* row =
        toolkit::ObjectPoolExtensions::Spawn(view.ItemTemplate(), &view.ContentRoot());
    if (!row)
        throw runtime::InvalidOperationException("The reward popup's row template made no row");
    // Moves a reused row to the end, so that the order on screen follows the order of the parts.
    row->GetTransform().SetAsLastSibling();
    row->Owner().SetActive(true);
    engine::Transform& anim = row->AnimRoot();
    // Only the inner part is switched off. The row stays active, and AnimateItemsAsync turns this
    // part on when its turn comes.
    anim.Owner().SetActive(false);
    anim.SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
    return *row;
}

// Works through the parts one at a time: the next row is spawned only when the current icon has
// loaded or failed. Labels are not waited for and may arrive in any order. One part's missing
// reward or icon doesn't stop the others.
runtime::Task<> GetRewardsMediator::BuildItemsAsync(std::shared_ptr<Showing> showing,
                                                    std::shared_ptr<IReward> reward) {
    for (const std::shared_ptr<IReward>& part : PartsOf(reward)) {
        if (_showing != showing || !_view)
            co_return;
        RewardsSingleItemWidget& row = SpawnRow();
        engine::Ref<RewardsSingleItemWidget> handle(row);
        // The click handler holds its own share of the part, as the list being looped over is gone
        // once this coroutine ends.
        row.InfoClick = [this, part] { ItemInfoClick(part); };
        // Stored before the first await, so a hide during the icon load finds this row and
        // recycles it.
        _spawnedItems.push_back(handle);
        row.SetTitleText({});
        if (!part) {
            row.SetAmount({});
            row.SetIcon(nullptr);
            runtime::Log::Error("[Finance] A reward popup row without a reward");
            continue;
        }
        // An amount label "5" is shown as "x5", while a duration stands as it is.
        const std::string prefix = IsDurationReward(*part) ? "" : "x";
        std::weak_ptr<Showing> weak = showing;
        FinanceProcessorExtensions::SetLabelAsync(
            _finance, part, LabelOptions::NonRich, [weak, handle, prefix](const std::string& label) {
                // Both checks are needed: a pooled row can be alive and already serve another
                // showing, and the showing can go on after a row was destroyed.
                if (auto* alive = handle.Get(); alive && !weak.expired())
                    alive->SetAmount(prefix + label); // "x" alone until the label arrives
            });

        std::shared_ptr<engine::Sprite> sprite;
        std::string failure;
        try {
            sprite = co_await _assets.LoadAsync<engine::Sprite>(part->ViewId(),
                                                                std::string(app::AssetCategory::Default));
        } catch (const runtime::OperationCanceledException&) {
            // Cancellation has to end the whole build. Caught below as an ordinary error, it would
            // be logged as a missing icon and the loop would continue.
            throw;
        } catch (const std::exception& e) {
            // Only the text is kept; logging waits until the checks below have shown that this
            // showing and row still matter.
            failure = e.what();
        }
        if (_showing != showing)
            co_return;
        // The row may have been destroyed during the await, so it is reached through the handle
        // and not through the reference from SpawnRow.
        auto* alive = handle.Get();
        if (!alive)
            continue;
        if (!failure.empty() || !sprite) {
            runtime::Log::Error(runtime::Format("Error loading icon for {0} (viewId={1}): {2}",
                                                part->ToString(), part->ViewId(),
                                                failure.empty() ? "no sprite" : failure));
            alive->SetIcon(nullptr);
        } else {
            alive->SetIcon(std::move(sprite));
        }
    }
    if (_view)
        ui::UIExtensions::RecursiveUpdateLayout(_view->GetTransform());
}

runtime::Task<> GetRewardsMediator::AnimateItemsAsync(std::shared_ptr<Showing> showing,
                                                      runtime::CancellationToken token) {
    if (!_view)
        co_return;
    ui::UIExtensions::RecursiveUpdateLayout(_view->GetTransform());
    runtime::FrameScheduler& frames = _screens.Frames();
    co_await frames.DelayRealtime(LeadInTime);
    engine::TweenManager& tweens = ui::UiTweens::Of(_view->GetWorld());
    // A copy, because HideAsync clears the member list, which would break a loop suspended in the
    // middle of it.
    const std::vector<engine::Ref<RewardsSingleItemWidget>> rows = _spawnedItems;
    for (const auto& handle : rows) {
        auto* row = handle.Get();
        if (!row)
            continue;
        engine::Transform& anim = row->AnimRoot();
        anim.Owner().SetActive(true);
        engine::TweenHandle tween = tweens.Scale(anim, 1.0f, ScaleAnimTime);
        // Unscaled time, like the real-time delays around it, so a paused or slowed game doesn't
        // hold up the popup.
        tween.SetEase(engine::Ease::OutCubic).SetUnscaledTime();
        co_await tween.AwaitCompletion(token); // a hide kills the tween where it is
    }
    co_await frames.DelayRealtime(LeadOutTime);
    if (_showing != showing || !_view)
        co_return;
    // The flag and the button change together, so CloseAllowed agrees with what the view accepts.
    showing->closeAllowed = true;
    _view->SetCloseEnabled(true);
}

// Dropping the showing is what makes late results stale: CloseAllowed turns false and the
// comparisons with the current showing fail. Harmless when nothing is shown.
void GetRewardsMediator::EndShowing() {
    if (_tokenSource)
        _tokenSource->Cancel();
    _showing.reset();
}

runtime::Task<> GetRewardsMediator::HideAsync() {
    EndShowing();
    // Must use the same handle as the unlocker added in ShowInScopeAsync.
    if (_lockScreen)
        _lockScreen->RemoveUnlocker(ScreenLockerId(std::string(LockHandle)));
    if (_view) {
        _view->SetCloseClick({});
        co_await _view->HideAsync(ui::UIHideFlags::None);
    }
    // The rows go back only after the view has finished hiding, so they don't vanish while the
    // popup is still visible.
    for (const auto& handle : _spawnedItems)
        if (auto* row = handle.Get()) {
            // The handler points to this mediator and holds a reward; a pooled row can outlive
            // both uses.
            row->InfoClick = {};
            if (toolkit::ObjectPool::IsBound()) // unbound once the application is closing
                toolkit::ObjectPoolExtensions::Recycle(engine::Ref<engine::Component>(row));
        }
    _spawnedItems.clear();
}

void GetRewardsMediator::ItemInfoClick(std::shared_ptr<IReward> reward) {
    if (_info)
        _info->ShowForReward(std::move(reward));
}

} // namespace game
