/*
 * Registers the popup's classes with the type registry and binds the popup in a location container
 * around a view already present in the loaded scene. The view is the precondition for the rest:
 * mediator and screen are bound only once one was found.
 */
#include "game/economy/popups/reward_popups_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/economy/collections/collections_module.hpp"
#include "game/economy/popups/get_rewards_mediator.hpp"
#include "game/economy/popups/get_rewards_screen.hpp"
#include "game/economy/popups/get_rewards_view.hpp"
#include "game/economy/popups/rewards_single_item_widget.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/views/ui_popup_view.hpp"

namespace game {

void RegisterRewardPopupTypes(runtime::ModuleBuilder& m) {
    m.Class<RewardsSingleItemWidget>("Game.Finance.RewardsSingleItemWidget").Base<engine::Behaviour>();
    m.Class<GetRewardsView>("Game.Finance.GetRewardsView").Base<ui::UIPopupView>();
    m.Class<GetRewardsScreen>("Game.Finance.GetRewardsScreen");
    m.Class<GetRewardsScreenArgs>("Game.Finance.GetRewardsScreen.Args");
    RegisterCollectionsTypes(m);
}

void InstallRewardPopupBindings(runtime::di::Container& container) {
    auto world = container.TryResolve<engine::World>();
    std::vector<GetRewardsView*> views;
    if (world)
        views = world->FindObjectsOfType<GetRewardsView>(true);
    // Also taken when the container has no world. Leaving before the first `Bind` keeps the
    // presenter unbound, so `RewardNoticeQueue` resolves none and logs its notices instead.
    if (views.empty()) {
        runtime::Log::Warning("[Finance] No reward popup among the loaded scene objects");
        return;
    }
    // If several views are loaded, the first one found is used and the others are ignored.
    container.Bind<GetRewardsView>().FromInstance(*views.front());
    container.Bind<GetRewardsMediator>().AsSingle();
    container.Bind<GetRewardsScreen, ui::IUIScreenBase, IRewardPopupPresenter>().AsSingle();
}

} // namespace game
