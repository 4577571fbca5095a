/*
 * Wires the bank and item info screens into the container and describes their scene classes to the
 * type registry. The bindings take views from the loaded scene objects and hand them, with the
 * services, to the mediators and screens. The type registration gives the widget and view classes
 * the names, bases and fields under which the registry knows them. A small binding also lends the
 * scene's purchase overlay to a shared holder and takes it back on disposal.
 */
#include "game/economy/bank_screen/register_bank_screen_types.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/text_services.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/in_app_blocker_view.hpp"
#include "game/economy/api/item_info_screen.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/economy/bank_screen/bank_badge_widgets.hpp"
#include "game/economy/bank_screen/bank_item_templates.hpp"
#include "game/economy/bank_screen/bank_item_widgets.hpp"
#include "game/economy/bank_screen/bank_mediator.hpp"
#include "game/economy/bank_screen/bank_view.hpp"
#include "game/economy/item_info_mediator.hpp"
#include "game/economy/item_info_view.hpp"
#include "game/economy/popups/reward_info_presenter.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/loaded_views.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace di = runtime::di;

namespace {

/// Puts the location's purchase overlay into the application's holder while the location is loaded.
class InAppBlockerBinding final : public di::IInitializable, public di::IDisposable {
public:
    using Inject = di::Inject<di::Container&>;
    // Keeps just the container; the lookup waits for Initialize.
    explicit InAppBlockerBinding(di::Container& container)
        : _container(container) {}

    void Initialize() override {
        // A location without the overlay is allowed: the holder is left as it was, and Dispose
        // then has nothing to undo.
        InAppBlockerView* view = FindLoadedView<InAppBlockerView>(_container);
        if (!view) {
            runtime::Log::Warning("[Bank] No purchase overlay among the loaded scene objects");
            return;
        }
        _holder = *_container.Resolve<di::WeakRef<InAppBlockerView>>();
        // The aliasing constructor with an empty owner makes a shared_ptr that points at the view
        // without owning it. Dropping the pointer never deletes the view, but it does not keep the
        // view alive either, which is why Dispose has to clear the holder.
        _holder.Set(std::shared_ptr<InAppBlockerView>(std::shared_ptr<InAppBlockerView>(), view));
        _filled = true;
    }
    void Dispose() override {
        // Clears only what this binding has put in. Resetting the flag makes a second call do
        // nothing.
        if (_filled)
            _holder.Clear();
        _filled = false;
    }

private:
    di::Container& _container;
    di::WeakRef<InAppBlockerView> _holder;
    bool _filled = false;
};

} // namespace

// BankView and ItemInfoView are not constructed here but taken from the loaded scene objects, so
// the scene must be loaded before they are resolved.
void InstallBankScreenBindings(di::Container& c) {
    c.Bind<BankView>().FromMethod([](di::Container& k) { return LoadedView<BankView>(k); }).AsSingle();
    c.Bind<ItemInfoView>()
        .FromMethod([](di::Container& k) { return LoadedView<ItemInfoView>(k); })
        .AsSingle();
    c.Bind<ContentBankItemTemplates, IBankItemTemplates>().AsSingle();
    c.Bind<InAppBlockerBinding>().AsSingle();
    // Built by hand because two services and the localization may be missing, which plain
    // references could not express. It must be made as a shared_ptr: the mediator calls
    // shared_from_this in its coroutines, and that throws for an object no shared_ptr owns.
    c.Bind<BankMediator, di::ITickable>()
        .FromMethod([](di::Container& k) {
            // Without text services the localization is null, and the mediator then shows the bare
            // terms.
            auto world = k.Resolve<engine::World>();
            auto* text = engine::TextServices::Find(*world);
            // Services holds references and raw pointers that keep nothing alive, so the resolved
            // objects have to outlive the mediator. With no tracker or items controller the
            // mediator can still be built; its ShowAsync is what refuses.
            return std::make_shared<BankMediator>(BankMediator::Services{
                *k.Resolve<BankView>(), *k.Resolve<IBankItemTemplates>(), *k.Resolve<app::IAssetProvider>(),
                *k.Resolve<IFinanceProcessor>(), k.TryResolve<IPurchaseTracker>().get(),
                k.Resolve<IEcsContexts>()->Game(), k.TryResolve<IBankItemsController>().get(),
                *k.Resolve<ui::IScreenManager>(), *k.Resolve<IGameData>(),
                *k.Resolve<runtime::FrameScheduler>(), text ? text->GetLocalization() : nullptr});
        })
        .AsSingle();
    c.Bind<BankScreen, ui::IUIScreenBase>().AsEager();
    c.Bind<ItemInfoMediator>().AsSingle();
    c.Bind<ItemInfoScreen, ui::IUIScreenBase>().AsEager();
    // The reward popup's information buttons open the item info.
    c.Bind<ItemInfoRewardPresenter, IRewardInfoPresenter>()
        .FromMethod([](di::Container& k) {
            // Here the localization comes from the container itself, and is null when it has no
            // binding.
            return std::make_shared<ItemInfoRewardPresenter>(*k.Resolve<ui::IScreenManager>(),
                                                             *k.Resolve<IGameData>(),
                                                             k.TryResolve<engine::Localization>().get());
        })
        .AsSingle();
}

// The names are plain strings, separate from the C++ ones. Renaming a member in C++ leaves its
// registered name as it is, and code that looks a class up by name sees only the string.
void RegisterBankScreenTypes(runtime::ModuleBuilder& m) {
    using engine::Behaviour;
    m.Class<LabelPresetWidget>("Game.Bank.LabelPresetWidget")
        .Base<Behaviour>()
        .Field("_presetType", &LabelPresetWidget::_presetType)
        .Field("_badgeGo", &LabelPresetWidget::_badgeGo)
        .Field("_labelTxt", &LabelPresetWidget::_labelTxt);
    m.Class<ItemTimerWidget>("Game.Bank.ItemTimerWidget")
        .Base<Behaviour>()
        .Field("_pTimer", &ItemTimerWidget::_pTimer)
        .Field("_txtTimer", &ItemTimerWidget::_txtTimer);
    m.Class<DiscountWidget>("Game.Bank.DiscountWidget")
        .Base<Behaviour>()
        .Field("_discountTxt", &DiscountWidget::_discountTxt)
        .Field("_discountGo", &DiscountWidget::_discountGo);
    m.Class<FakePriceWidget>("Game.Bank.FakePriceWidget")
        .Base<Behaviour>()
        .Field("_fakePrice", &FakePriceWidget::_fakePrice);
    m.Class<BankPackChildItemWidget>("Game.Bank.BankPackChildItemWidget")
        .Base<Behaviour>()
        .Field("_imgIcon", &BankPackChildItemWidget::_imgIcon)
        .Field("_txtAmount", &BankPackChildItemWidget::_txtAmount)
        .Field("_btInfo", &BankPackChildItemWidget::_btInfo);
    // The shared base of the pack, single and video widgets. They name it as their base and list
    // just the fields they add, so _title and _btBuy are registered once, here.
    m.Class<BankBuyItemWidget>("Game.Bank.BankBuyItemWidget")
        .Base<Behaviour>()
        .Field("_title", &BankBuyItemWidget::_title)
        .Field("_btBuy", &BankBuyItemWidget::_btBuy);
    m.Class<BankPackItemWidget>("Game.Bank.BankPackItemWidget")
        .Base<BankBuyItemWidget>()
        .Field("_items", &BankPackItemWidget::_items)
        .Field("_rows", &BankPackItemWidget::_rows)
        .Field("_fakePrice", &BankPackItemWidget::_fakePrice)
        .Field("_discountTxt", &BankPackItemWidget::_discountTxt)
        .Field("_discountGo", &BankPackItemWidget::_discountGo)
        .Field("_labels", &BankPackItemWidget::_labels);
    m.Class<BankSingleItemWidget>("Game.Bank.BankSingleItemWidget")
        .Base<BankBuyItemWidget>()
        .Field("_icon", &BankSingleItemWidget::_icon)
        .Field("_txtAmount", &BankSingleItemWidget::_txtAmount)
        .Field("_btInfo", &BankSingleItemWidget::_btInfo)
        .Field("_labels", &BankSingleItemWidget::_labels);
    m.Class<BankVideoBonusWidget>("Game.Bank.BankVideoBonusWidget")
        .Base<BankBuyItemWidget>()
        .Field("_txtAmount", &BankVideoBonusWidget::_txtAmount)
        .Field("_pActive", &BankVideoBonusWidget::_pActive)
        .Field("_pInactive", &BankVideoBonusWidget::_pInactive);
    // Based on Behaviour directly, so it registers no title or buy button field.
    m.Class<CatBonusBankWidget>("Game.Bank.CatBonusBankWidget")
        .Base<Behaviour>()
        .Field("_labels", &CatBonusBankWidget::_labels);
    // BankView uses _category as the key of the section, so two sections must not carry the same
    // value. _pRoot may stay unset; the section's own rectangle then takes its place.
    m.Class<BankCategoryWidget>("Game.Bank.BankCategoryWidget")
        .Base<Behaviour>()
        .Field("_category", &BankCategoryWidget::_category)
        .Field("_pRoot", &BankCategoryWidget::_pRoot);
    // An unset _pContentRoot leaves the view without sections; GetCategory then returns null even
    // for Pack, and creating any item fails. An unset _scrollView or _currencyHard only skips the
    // scrolling or the amount.
    m.Class<BankView>("Game.Bank.BankView")
        .Base<ui::UIPopupView>()
        .Field("_pContentRoot", &BankView::_pContentRoot)
        .Field("_scrollView", &BankView::_scrollView)
        .Field("_currencyHard", &BankView::_currencyHard);
    m.Class<ItemInfoView>("Game.Finance.ItemInfoView")
        .Base<ui::UIPopupView>()
        .Field("_icon", &ItemInfoView::_icon)
        .Field("_desc", &ItemInfoView::_desc);
    // Adds no fields of its own. InAppBlockerBinding looks for this class among the loaded views.
    m.Class<InAppBlockerView>("Game.Bank.InAppBlockerView").Base<ui::UIView>();
    // The screens and their arguments are registered by name alone, without base or fields. The
    // dotted names place the arguments under their screen, although BankScreenArgs and
    // ItemInfoScreenArgs are named as separate types here.
    m.Class<BankScreenArgs>("Game.Bank.BankScreen.Args");
    m.Class<BankScreen>("Game.Bank.BankScreen");
    m.Class<ItemInfoScreenArgs>("Game.Finance.ItemInfoScreen.Args");
    m.Class<ItemInfoScreen>("Game.Finance.ItemInfoScreen");
}

} // namespace game
