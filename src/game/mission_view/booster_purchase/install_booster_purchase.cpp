/*
 * Registers the purchase popup with the container, provided that a loaded scene holds its view.
 * The view is searched for while installing, whereas the mediator comes from a factory that
 * resolves the view and the services it works with.
 */
#include "game/mission_view/api/install_booster_purchase.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/mission_view/booster_purchase/booster_purchase_window.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

void InstallBoosterPurchaseBindings(runtime::di::Container& c) {
    auto world = c.TryResolve<engine::World>();
    std::vector<BuyBoosterOnMissionView*> views;
    if (world)
        views = world->FindObjectsOfType<BuyBoosterOnMissionView>(true);
    // Leaving here binds none of the three types: the mediator's factory dereferences the resolved
    // view, so it needs the view's binding.
    if (views.empty()) {
        runtime::Log::Warning("[Boosters] No booster purchase popup among the loaded scene objects");
        return;
    }
    c.Bind<BuyBoosterOnMissionView>().FromInstance(*views.front());
    c.Bind<BuyBoosterOnMissionMediator>()
        .FromMethod([](runtime::di::Container& k) {
            // Localization and world are passed as plain pointers that may be null, which the
            // mediator accepts. The services dereferenced below have to be bound by the time this
            // factory runs.
            auto texts = k.TryResolve<engine::Localization>();
            return std::make_shared<BuyBoosterOnMissionMediator>(BuyBoosterOnMissionMediator::Services{
                *k.Resolve<BuyBoosterOnMissionView>(), *k.Resolve<app::IAssetProvider>(),
                *k.Resolve<IPurchaseTracker>(), *k.Resolve<IFinanceProcessor>(), *k.Resolve<IEcsContexts>(),
                *k.Resolve<ui::IScreenManager>(), k.TryResolve<engine::World>().get(), texts.get()});
        })
        .AsSingle();
    c.Bind<BuyBoosterOnMissionScreen, ui::IUIScreenBase>().AsEager();
}

} // namespace game
