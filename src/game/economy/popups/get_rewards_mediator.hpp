// Shows what the player received: one row per reward (each part of a pack), with icon, amount and an
// information button. The rows are built while the popup is still hidden, then scale in one after
// another, and only then can the popup be closed. The popup stays usable under a tutorial input lock
// while it is shown.
//
// Each showing owns its work: hiding cancels the row animation and any icon load still awaited, and a
// label or sprite that arrives after the popup was hidden (or shown again) is dropped. Main thread only.
#pragma once

#include "engine/scene/object.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class TaskScope;
namespace di {
class Container;
}
} // namespace runtime
namespace app {
class IAssetProvider;
}
namespace ui {
class IScreenManager;
}

namespace game {

class GetRewardsView;
class IFinanceProcessor;
class IReward;
class IRewardInfoPresenter;
class LockScreenView;
class RewardsSingleItemWidget;

class GetRewardsMediator final {
public:
    static constexpr std::string_view DefaultTitleTerm = "Notice/Reward/Title";
    static constexpr std::string_view DefaultDescTerm = "Notice/Reward/Desc";
    static constexpr std::string_view LockHandle = "GetRewardsMediator";
    /// Seconds each row takes to scale in.
    static constexpr float ScaleAnimTime = 0.25f;
    /// Real seconds before the first row and after the last one.
    static constexpr double LeadInTime = 0.25;
    static constexpr double LeadOutTime = 0.5;

    using Inject = runtime::di::Inject<GetRewardsView&, app::IAssetProvider&, IFinanceProcessor&,
                                       ui::IScreenManager&, runtime::di::Container&>;
    /// Optional services (the input-lock overlay, the reward explanations) are taken from
    /// `container` when bound there.
    GetRewardsMediator(GetRewardsView& view, app::IAssetProvider& assets, IFinanceProcessor& finance,
                       ui::IScreenManager& screens, runtime::di::Container& container);
    ~GetRewardsMediator();
    GetRewardsMediator(const GetRewardsMediator&) = delete;
    GetRewardsMediator& operator=(const GetRewardsMediator&) = delete;

    /// Builds the rows, shows the view in front and completes; the rows then animate in and the close
    /// buttons come up. `onClose` runs on a close click once closing is allowed.
    runtime::Task<> ShowAsync(std::string titleText, std::shared_ptr<IReward> reward,
                              std::function<void()> onClose);
    /// Stops the animation, hides the view and returns the rows to the pool.
    runtime::Task<> HideAsync();
    /// Opens the explanation of one part, when there is someone to show it.
    void ItemInfoClick(std::shared_ptr<IReward> reward);

    /// The rows now shown, in order.
    std::vector<RewardsSingleItemWidget*> Rows() const;
    /// The rows have all scaled in and the popup may be closed.
    bool CloseAllowed() const;

    /// The parts a reward shows as rows: a pack's rewards in order, anything else alone.
    static std::vector<std::shared_ptr<IReward>> PartsOf(const std::shared_ptr<IReward>& reward);
    /// Whether a reward's label is a duration, shown without the "x" prefix (unlimited lives).
    static bool IsDurationReward(const IReward& reward);

private:
    struct Showing;

    runtime::Task<> ShowInScopeAsync(std::shared_ptr<Showing> showing, std::string titleText,
                                     std::shared_ptr<IReward> reward);
    runtime::Task<> BuildItemsAsync(std::shared_ptr<Showing> showing, std::shared_ptr<IReward> reward);
    runtime::Task<> AnimateItemsAsync(std::shared_ptr<Showing> showing, runtime::CancellationToken token);
    RewardsSingleItemWidget& SpawnRow();
    void EndShowing();

    engine::Ref<GetRewardsView> _view;
    app::IAssetProvider& _assets;
    IFinanceProcessor& _finance;
    ui::IScreenManager& _screens;
    std::shared_ptr<IRewardInfoPresenter> _info;
    engine::Ref<LockScreenView> _lockScreen;
    std::vector<engine::Ref<RewardsSingleItemWidget>> _spawnedItems;
    std::shared_ptr<Showing> _showing;
    /// Declared last: ends the showing's tasks before anything they use goes.
    std::unique_ptr<runtime::TaskScope> _tokenSource;
};

} // namespace game
