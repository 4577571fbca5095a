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

namespace {
// Lists the location's reward popup with the screen manager once the container is finished; the
// screen leaves the list again when the container disposes it.
class RewardPopupPublisher final : public runtime::di::IInitializable {
public:
    using Inject = runtime::di::Inject<ui::IScreenManager&, std::shared_ptr<GetRewardsScreen>>;
    RewardPopupPublisher(ui::IScreenManager& manager, std::shared_ptr<GetRewardsScreen> screen)
        : _manager(manager)
        , _screen(std::move(screen)) {}
    void Initialize() override { _manager.Register(_screen); }

private:
    ui::IScreenManager& _manager;
    std::shared_ptr<GetRewardsScreen> _screen;
};
} // namespace

void InstallRewardPopupBindings(runtime::di::Container& container) {
    auto world = container.TryResolve<engine::World>();
    std::vector<GetRewardsView*> views;
    if (world)
        views = world->FindObjectsOfType<GetRewardsView>(true);
    if (views.empty()) {
        runtime::Log::Warning("[Finance] No reward popup among the loaded scene objects");
        return;
    }
    container.Bind<GetRewardsView>().FromInstance(*views.front());
    container.Bind<GetRewardsMediator>().AsSingle();
    container.Bind<GetRewardsScreen, ui::IUIScreenBase, IRewardPopupPresenter>().AsSingle();
    container.Bind<RewardPopupPublisher>().AsSingle();
}

} // namespace game
