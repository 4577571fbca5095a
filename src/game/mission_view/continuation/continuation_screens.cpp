/*
 * Wires the paid and the video continuation windows into a container and turns each offer into a
 * yes or no for the mission. Installing looks for each window's view among the loaded scene
 * objects and binds a mediator and a screen only when it is found. An eager publisher then
 * initializes the screens that were bound. An offer creates an arguments object, shows the screen
 * with it, waits, and reads the answer from that same object.
 */
#include "game/mission_view/continuation/continuation_screens.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/text_services.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission_view/continuation/paid_continuation_screen.hpp"
#include "game/mission_view/continuation/video_continuation_screen.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/loaded_views.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

namespace {

namespace di = runtime::di;

// Returning early leaves both the mediator and the screen unbound, which is why the publisher asks
// for the screen with `TryResolve`. The views must therefore be loaded before the bindings are
// installed.
void BindPaid(di::Container& c) {
    auto* view = FindLoadedView<MissionPaidContinuationView>(c);
    if (!view) {
        runtime::Log::Warning("[Mission] No paid continuation window among the loaded scene objects");
        return;
    }
    // The factory below runs later than this function, so it keeps an engine reference to the view
    // instead of the raw pointer. The view has to be still alive when the mediator is built.
    engine::Ref<MissionPaidContinuationView> handle(view);
    c.Bind<MissionPaidContinuationMediator>()
        .FromMethod([handle](di::Container& k) {
            // Two services are optional: without text services the mediator gets a null
            // localization and shows the term itself, and without a bank items controller it opens
            // the bank with no refresh. The others are dereferenced at once and have to be bound.
            auto* text = engine::TextServices::Find(*k.Resolve<engine::World>());
            return std::make_shared<MissionPaidContinuationMediator>(
                MissionPaidContinuationMediator::Services{
                    *handle.Get(), k.Resolve<IEcsContexts>()->Game(), *k.Resolve<IFinanceProcessor>(),
                    *k.Resolve<IGameData>(), *k.Resolve<IMissionData>(), *k.Resolve<app::IAssetProvider>(),
                    *k.Resolve<ui::IScreenManager>(), k.TryResolve<IBankItemsController>().get(),
                    text ? text->GetLocalization() : nullptr});
        })
        .AsSingle();
    c.Bind<MissionPaidContinuationScreen>().AsSingle();
}

// Same scheme as the paid window, independent of it: either window can be present without the
// other.
void BindVideo(di::Container& c) {
    auto* view = FindLoadedView<VideoMissionContinuationView>(c);
    if (!view) {
        runtime::Log::Warning("[Mission] No video continuation window among the loaded scene objects");
        return;
    }
    engine::Ref<VideoMissionContinuationView> handle(view);
    c.Bind<VideoMissionContinuationMediator>()
        .FromMethod([handle](di::Container& k) {
            return std::make_shared<VideoMissionContinuationMediator>(
                VideoMissionContinuationMediator::Services{
                    *handle.Get(), *k.Resolve<IPurchaseTracker>(), *k.Resolve<IFinanceProcessor>(),
                    *k.Resolve<IMissionData>(), *k.Resolve<app::IAssetProvider>()});
        })
        .AsSingle();
    c.Bind<VideoMissionContinuationScreen>().AsSingle();
}

/// Lists the windows with the screen manager once the container is finished.
class ContinuationPublisher final : public di::IInitializable {
public:
    using Inject = di::Inject<di::Container&>;
    explicit ContinuationPublisher(di::Container& c)
        : _c(c) {}
    // Either screen may be unbound, because its view was not found; that one is skipped and the
    // other is still initialized.
    void Initialize() override {
        if (auto paid = _c.TryResolve<MissionPaidContinuationScreen>())
            paid->Initialize();
        if (auto video = _c.TryResolve<VideoMissionContinuationScreen>())
            video->Initialize();
    }

private:
    di::Container& _c;
};

} // namespace

runtime::Task<bool> ContinuationScreens::OfferPaidContinuationAsync(std::shared_ptr<IPrice> price) {
    // The price moves into the arguments, and this coroutine keeps its own share of them. The
    // mediator drops its share on hiding, yet the answer can still be read after the wait.
    auto args = std::make_shared<MissionPaidContinuationArgs>(std::move(price));
    co_await ui::ScreenManagerExtensions::ShowAndWaitAsync<MissionPaidContinuationScreen>(_screens, args);
    // The flag starts false and turns true only when the player presses buy with enough currency,
    // so leaving or closing the window yields false.
    co_return args->IsPaidContinuation;
}

runtime::Task<bool> ContinuationScreens::OfferVideoContinuationAsync() {
    auto args = std::make_shared<VideoMissionContinuationArgs>();
    co_await ui::ScreenManagerExtensions::ShowAndWaitAsync<VideoMissionContinuationScreen>(_screens, args);
    co_return args->IsVideoContinuation;
}

void InstallContinuationBindings(di::Container& c) {
    BindPaid(c);
    BindVideo(c);
    // A parent that already provides the offers keeps serving them, and no second implementation
    // is bound here. The check happens once, during installation, so the parent's binding must
    // exist by then.
    if (!c.Parent() || !c.Parent()->TryResolve<IMissionContinuationScreens>())
        c.Bind<ContinuationScreens, IMissionContinuationScreens>().AsSingle();
    // Nothing else here asks for the publisher, so it is bound eagerly; a binding that waited for
    // a request would leave the screens uninitialized.
    c.Bind<ContinuationPublisher>().AsEager();
}

void RegisterContinuationTypes(runtime::ModuleBuilder& m) {
    using engine::Behaviour;
    // Field names keep the leading underscore of the members, and a lookup by name has to use the
    // same spelling.
    m.Class<PaidContinuationWidget>("Game.MissionView.PaidContinuationWidget")
        .Base<Behaviour>()
        .Field("_imgIcon", &PaidContinuationWidget::_imgIcon)
        .Field("_txtAmount", &PaidContinuationWidget::_txtAmount);
    // `BuyClick` and `LeaveClick` are not listed: they are callbacks the mediator sets at run
    // time, not scene data.
    m.Class<MissionPaidContinuationView>("Game.MissionView.MissionPaidContinuationView")
        .Base<ui::UIPopupView>()
        .Field("_progressbarFailMainQuest", &MissionPaidContinuationView::_progressbarFailMainQuest)
        .Field("_imgGoalIcon", &MissionPaidContinuationView::_imgGoalIcon)
        .Field("_txtGoalProgress", &MissionPaidContinuationView::_txtGoalProgress)
        .Field("_addingCustomers", &MissionPaidContinuationView::_addingCustomers)
        .Field("_addingTime", &MissionPaidContinuationView::_addingTime)
        .Field("_currencyHard", &MissionPaidContinuationView::_currencyHard)
        .Field("_btBuy", &MissionPaidContinuationView::_btBuy)
        .Field("_txtBuy", &MissionPaidContinuationView::_txtBuy)
        .Field("_btLeave", &MissionPaidContinuationView::_btLeave);
    m.Class<VideoMissionContinuationView>("Game.MissionView.VideoMissionContinuationView")
        .Base<ui::UIPopupView>()
        .Field("_btVideo", &VideoMissionContinuationView::_btVideo)
        .Field("_btLeave", &VideoMissionContinuationView::_btLeave)
        .Field("_imgIcon", &VideoMissionContinuationView::_imgIcon);
    // Screens and arguments are registered by name alone, with no base or fields. The arguments'
    // names are nested under their screen's name, though the C++ classes are not nested.
    m.Class<MissionPaidContinuationScreen>("Game.MissionView.MissionPaidContinuationScreen");
    m.Class<VideoMissionContinuationScreen>("Game.MissionView.VideoMissionContinuationScreen");
    m.Class<MissionPaidContinuationArgs>("Game.MissionView.MissionPaidContinuationScreen.Args");
    m.Class<VideoMissionContinuationArgs>("Game.MissionView.VideoMissionContinuationScreen.Args");
}

} // namespace game
