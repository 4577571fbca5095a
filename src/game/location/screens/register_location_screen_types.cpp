/*
 * Describes the location's widgets, views, screens and screen arguments to the module builder
 * under string names. For widgets and views it also gives the base class and ties field names to
 * C++ members; screens and arguments are registered by name alone. The compiler checks the member
 * pointers but not the strings, so a misspelt or stale name still builds. Members that hold state
 * of the running program, such as click actions, connections and tweens, are not listed for the
 * hub's views.
 */
#include "game/location/screens/register_location_screen_types.hpp"

#include "app/modules/module_marks.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/screens/hub_views.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/monetization/api/offers_side_root_view.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_progress_bar.hpp"

namespace game {

// Field names repeat the member names with their leading underscore. Renaming a C++ member forces
// a change of the pointer only; the string beside it is a separate name and changes only if edited
// too.
void RegisterLocationScreenTypes(runtime::ModuleBuilder& m) {
    using engine::Behaviour;
    // One widget type serves hard currency, soft currency and lives: the panel view below has
    // three references to it.
    m.Class<CurrencyPanelWidget>("Game.Location.CurrencyPanelWidget")
        .Base<Behaviour>()
        .Field("_txtMain", &CurrencyPanelWidget::_txtMain)
        .Field("_txtAdditional", &CurrencyPanelWidget::_txtAdditional)
        .Field("_shopButtons", &CurrencyPanelWidget::_shopButtons)
        .Field("_extraIcon", &CurrencyPanelWidget::_extraIcon)
        .Field("_animDuration", &CurrencyPanelWidget::_animDuration)
        .Field("_vfxGravityPoint", &CurrencyPanelWidget::_vfxGravityPoint);
    // The button reference has to be filled before the view's `Awake`, which subscribes to it
    // once. One assigned later would never forward its clicks.
    m.Class<CurrencyPanelView>("Game.Location.CurrencyPanelView")
        .Base<ui::UIView>()
        .Field("_hardCurrency", &CurrencyPanelView::_hardCurrency)
        .Field("_softCurrency", &CurrencyPanelView::_softCurrency)
        .Field("_lives", &CurrencyPanelView::_lives)
        .Field("_btSettings", &CurrencyPanelView::_btSettings);
    // The same rule covers the four buttons here. The label and object references are looked up on
    // each use instead. `_badge` is declared as a plain component, so its type is tested only when
    // `Badge()` casts it to `IBadgeWidget`.
    m.Class<LocationMainView>("Game.Location.LocationMainView")
        .Base<ui::UIView>()
        .Field("_txtMissionIndex", &LocationMainView::_txtMissionIndex)
        .Field("_btPlay", &LocationMainView::_btPlay)
        .Field("_btUpgrade", &LocationMainView::_btUpgrade)
        .Field("_btChangeLocation", &LocationMainView::_btChangeLocation)
        .Field("_playNormal", &LocationMainView::_playNormal)
        .Field("_playDifficult", &LocationMainView::_playDifficult)
        .Field("_badge", &LocationMainView::_badge)
        .Field("_hintHand", &LocationMainView::_hintHand)
        .Field("_deliveryItem", &LocationMainView::_deliveryItem)
        .Field("_btDelivery", &LocationMainView::_btDelivery)
        .Field("_txtDeliveryTimer", &LocationMainView::_txtDeliveryTimer);
    // Named under `Game.Monetization`, unlike its neighbours, but registered here. The hub's main
    // mediator takes this view as one of its services.
    m.Class<OffersSideRootView>("Game.Monetization.OffersSideRootView")
        .Base<ui::UIView>()
        .Field("_offersRoot", &OffersSideRootView::_offersRoot);
    // `_index` is the number the gift panel reports when this prize is clicked. It defaults to 0,
    // so prizes left without a value would all report the first gift.
    m.Class<PrizeWidget>("Game.Location.PrizeWidget")
        .Base<Behaviour>()
        .Field("_index", &PrizeWidget::_index)
        .Field("_btHint", &PrizeWidget::_btHint);
    // The order of `_checkMarks` matters, since mark i stands for the passed count reaching i + 1.
    // The order of `_prizes` does not, because each prize carries its own index.
    m.Class<GiftPanelView>("Game.Location.GiftPanelView")
        .Base<ui::UIView>()
        .Field("_root", &GiftPanelView::_root)
        .Field("_progress", &GiftPanelView::_progress)
        .Field("_checkMarks", &GiftPanelView::_checkMarks)
        .Field("_hints", &GiftPanelView::_hints)
        .Field("_prizes", &GiftPanelView::_prizes);
    m.Class<UpgradeMarker>("Game.Location.UpgradeMarker")
        .Base<Behaviour>()
        .Field("_off", &UpgradeMarker::_off)
        .Field("_on", &UpgradeMarker::_on);
    m.Class<UpgradeListItemWidget>("Game.Location.UpgradeListItemWidget")
        .Base<Behaviour>()
        .Field("_content", &UpgradeListItemWidget::_content)
        .Field("_selectedX", &UpgradeListItemWidget::_selectedX)
        .Field("_name", &UpgradeListItemWidget::_name)
        .Field("_locked", &UpgradeListItemWidget::_locked)
        .Field("_txtUnlock", &UpgradeListItemWidget::_txtUnlock)
        .Field("_maxBadge", &UpgradeListItemWidget::_maxBadge)
        .Field("_delivery", &UpgradeListItemWidget::_delivery)
        .Field("_levels", &UpgradeListItemWidget::_levels)
        .Field("_button", &UpgradeListItemWidget::_button)
        .Field("_selection", &UpgradeListItemWidget::_selection)
        .Field("_recommended", &UpgradeListItemWidget::_recommended);
    m.Class<UpgradeProgressBar2Widget>("Game.Location.UpgradeProgressBar2Widget")
        .Base<Behaviour>()
        .Field("_bar", &UpgradeProgressBar2Widget::_bar)
        .Field("_name", &UpgradeProgressBar2Widget::_name)
        .Field("_icon", &UpgradeProgressBar2Widget::_icon)
        .Field("_parameterKind", &UpgradeProgressBar2Widget::_parameterKind);
    m.Class<DeliveryWidget>("Game.Location.DeliveryWidget")
        .Base<Behaviour>()
        .Field("_bar", &DeliveryWidget::_bar)
        .Field("_caption", &DeliveryWidget::_caption)
        .Field("_fill", &DeliveryWidget::_fill);
    // Based on `UIPopupView`, as is the delivery view below, while the hub's views are based on
    // `UIView`. The base given here has to agree with the C++ class.
    m.Class<UpgradeShopView>("Game.Location.UpgradeShopView")
        .Base<ui::UIPopupView>()
        .Field("_softCurrency", &UpgradeShopView::_softCurrency)
        .Field("_hardCurrency", &UpgradeShopView::_hardCurrency)
        .Field("_listRoot", &UpgradeShopView::_listRoot)
        .Field("_rowTemplate", &UpgradeShopView::_rowTemplate)
        .Field("_scroll", &UpgradeShopView::_scroll)
        .Field("_detail", &UpgradeShopView::_detail)
        .Field("_itemImage", &UpgradeShopView::_itemImage)
        .Field("_description", &UpgradeShopView::_description)
        .Field("_txtUnlock", &UpgradeShopView::_txtUnlock)
        .Field("_bars", &UpgradeShopView::_bars)
        .Field("_deliveryPanel", &UpgradeShopView::_deliveryPanel)
        .Field("_btCurrency", &UpgradeShopView::_btCurrency)
        .Field("_btVideo", &UpgradeShopView::_btVideo);
    m.Class<DeliveredOrderView>("Game.Location.DeliveredOrderView")
        .Base<ui::UIPopupView>()
        .Field("_openVfx", &DeliveredOrderView::_openVfx)
        .Field("_item", &DeliveredOrderView::_item)
        .Field("_itemTransform", &DeliveredOrderView::_itemTransform)
        .Field("_itemImage", &DeliveredOrderView::_itemImage)
        .Field("_startScale", &DeliveredOrderView::_startScale)
        .Field("_finalScale", &DeliveredOrderView::_finalScale)
        .Field("_blurredBox", &DeliveredOrderView::_blurredBox)
        .Field("_description", &DeliveredOrderView::_description);
    // No fields are listed for the screens: they get their mediators and the screen manager
    // through their constructors, in the factories of `InstallLocationScreenBindings`.
    m.Class<LocationScreen>("Game.Location.LocationScreen");
    // The registered name is written as if the type were nested in its screen, while the C++ class
    // used here is `UpgradeScreenArgs`. The delivery arguments follow the same pattern, so a
    // search for one spelling does not find the other.
    m.Class<UpgradeScreenArgs>("Game.Location.UpgradeScreen.Args");
    m.Class<UpgradeScreen>("Game.Location.UpgradeScreen");
    m.Class<DeliveredOrderScreenArgs>("Game.Location.DeliveredOrderScreen.Args");
    m.Class<DeliveredOrderScreen>("Game.Location.DeliveredOrderScreen");
}

} // namespace game
