/*
 * Wires the offers feature into a location's container. The controller and the two badge systems
 * are bound in every case, while the window's mediator and its two screens are bound only if an
 * OfferView is found among the loaded views. RegisterEcsSystems later resolves the two systems
 * from the container, so Bind has to run on it first.
 */
#include "game/monetization/offers/offers_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/modules/ecs_systems.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/text_services.hpp"
#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/monetization/api/offer_screen.hpp"
#include "game/monetization/api/offers_side_root_view.hpp"
#include "game/monetization/offers/offer_badges.hpp"
#include "game/monetization/offers/offer_window.hpp"
#include "game/monetization/offers/offers_controller.hpp"
#include "game/monetization/world_texts.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/loaded_views.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace di = runtime::di;

void OffersInstaller::Bind(di::Container& c) {
    // One shared instance answers to both the class and its interface, so the badge id counter is
    // common to all who resolve either.
    c.Bind<OffersController, IOffersController>()
        .FromMethod([](di::Container& k) {
            // Services holds references and plain pointers and owns nothing, so what is resolved
            // here must outlive the controller. The designators must follow the order in which the
            // struct declares its members.
            return std::make_shared<OffersController>(OffersController::Services{
                .Visual = *k.Resolve<VisualContext>(),
                .Assets = k.Resolve<app::IAssetProvider>().get(),
                .Scenes = k.Resolve<engine::SceneLoader>().get(),
                .SideRoot = FindLoadedView<OffersSideRootView>(k),
                .Screens = *k.Resolve<ui::IScreenManager>(),
                .Tutorial = *k.Resolve<ITutorialController>(),
            });
        })
        .AsSingle();
    c.Bind<BankItemOffersSystem>().AsSingle();
    c.Bind<OffersWithTimerSystem>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<OffersWithTimerSystem>(*k.Resolve<VisualContext>(),
                                                           *k.Resolve<IBankItemsController>(), WorldTexts(k));
        })
        .AsSingle();

    // Looked up while binding, not when the mediator is made, because the result decides whether
    // the bindings below exist at all. The scene's views must therefore be loaded before Bind is
    // called.
    OfferView* view = FindLoadedView<OfferView>(c);
    if (!view) {
        runtime::Log::Warning("[Offers] No offer view among the loaded scene objects");
        // Leaves with the controller and badge systems already bound, so badges do not depend on
        // the window.
        return;
    }
    // Bound as ITickable too, since the window's countdown is refreshed from Tick. The lambda
    // captures the view found above as a plain pointer, so the view has to outlive the mediator.
    c.Bind<OfferMediator, di::ITickable>()
        .FromMethod([view](di::Container& k) {
            // LastChanceView is passed as a pointer and may be null, unlike the main view, which
            // was checked before this binding was made.
            return std::make_shared<OfferMediator>(OfferMediator::Services{
                .View = *view,
                .LastChanceView = FindLoadedView<OfferLastChanceView>(k),
                .Game = *k.Resolve<GameContext>(),
                .Assets = *k.Resolve<app::IAssetProvider>(),
                .Finance = *k.Resolve<IFinanceProcessor>(),
                .Screens = *k.Resolve<ui::IScreenManager>(),
                .Data = *k.Resolve<IGameData>(),
                .Tracker = *k.Resolve<IPurchaseTracker>(),
                .Bank = *k.Resolve<IBankItemsController>(),
                .Scenes = *k.Resolve<engine::SceneLoader>(),
                .Texts = WorldTexts(k),
                .RealTime = engine::SteadyClock::Instance(),
            });
        })
        .AsSingle();
    c.Bind<OfferScreen, ui::IUIScreenBase>().AsEager();
    c.Bind<LastChanceScreen, ui::IUIScreenBase>().AsEager();
}

void OffersEcsRegistrator::RegisterEcsSystems(di::Container& c, app::IEcsSystems& systems) {
    // Both systems are bound as single, so the instances registered here are the ones that other
    // users of the container get.
    systems.Register(FeatureIds::LocationLogic,
                     {c.Resolve<BankItemOffersSystem>(), c.Resolve<OffersWithTimerSystem>()});
}

} // namespace game
