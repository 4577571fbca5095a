/*
 * Describes the offers' enum, models, components, widgets, views and screens to the runtime type
 * registry. Each entry ties a C++ type or member to a text name, and RunClick reads such a name
 * back when it reports an unsupported window type. The names are separate literals, so renaming a
 * C++ member does not change its registered name.
 */
#include "ecs/context_info.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/bank_screen/bank_badge_widgets.hpp"
#include "game/economy/bank_screen/bank_item_widgets.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/monetization/api/offer_screen.hpp"
#include "game/monetization/offers/offer_badges.hpp"
#include "game/monetization/offers/offer_configs.hpp"
#include "game/monetization/offers/offer_window.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/effects/ui_gradient.hpp"
#include "ui/controls/ui_button.hpp"

namespace game {

void RegisterOfferTypes(runtime::ModuleBuilder& m) {
    // A new action needs a value here and a case in OffersController::RunClick, which throws for
    // an action it does not know.
    m.Enum<OfferActionType>("Game.Monetization.OfferActionType")
        .Value("None", OfferActionType::None)
        .Value("OpenWindow", OfferActionType::OpenWindow)
        .Value("OpenShop", OfferActionType::OpenShop)
        .Value("Popup", OfferActionType::Popup);
    // These fields feed OffersController::LoadView: ViewId picks the template to spawn, the two
    // icon names are loaded afterwards, and the two terms go to the widget. Action is read later,
    // on a tap or when a popup is considered.
    m.Class<SideOfferModel>("Game.Monetization.Offers.SideOfferModel")
        .Implements<IOfferModel>()
        .Field("ViewId", &SideOfferModel::_viewId)
        .Field("ActiveIcon", &SideOfferModel::_activeIcon)
        .Field("InactiveIcon", &SideOfferModel::_inactiveIcon)
        .Field("Term", &SideOfferModel::_term)
        .Field("HintTerm", &SideOfferModel::_hintTerm)
        .Field("Action", &SideOfferModel::_action);
    // RunClick and TryShowOffer accept only this window model. The registered names are not
    // uniform, ViewId without an underscore and the colours with one, so they must be copied
    // exactly wherever they are used.
    m.Class<WindowOfferModel>("Game.Monetization.Offers.WindowOfferModel")
        .Implements<IOfferWindowModel>()
        .Field("ViewId", &WindowOfferModel::_viewId)
        .Field("_bgColorTop", &WindowOfferModel::_bgColorTop)
        .Field("_bgColorBottom", &WindowOfferModel::_bgColorBottom);

    // The five components carry the VisualCtx attribute, matching the VisualContext in which
    // CreateOffer makes its entities.
    ecs::DeclareComponent<VOffer>(m, "Game.Monetization.VOffer").Attr<VisualCtx>();
    ecs::DeclareComponent<VBankItemOffer>(m, "Game.Monetization.VBankItemOffer").Attr<VisualCtx>();
    ecs::DeclareComponent<VOfferId>(m, "Game.Monetization.VOfferId").Attr<VisualCtx>();
    // The object and the view are separate components because a template may spawn without a
    // SideOfferWidget; the entity then has VOfferObject alone.
    ecs::DeclareComponent<VOfferObject>(m, "Game.Monetization.VOfferObject").Attr<VisualCtx>();
    ecs::DeclareComponent<VOfferView>(m, "Game.Monetization.VOfferView").Attr<VisualCtx>();

    // Only the references to child parts are registered. The Click action is left out, as LoadView
    // assigns it for each badge.
    m.Class<SideOfferWidget>("Game.Monetization.SideOfferWidget")
        .Base<engine::Behaviour>()
        .Field("_button", &SideOfferWidget::_button)
        .Field("_imgIcon", &SideOfferWidget::_imgIcon)
        .Field("_txtTitle", &SideOfferWidget::_txtTitle)
        .Field("_txtTimer", &SideOfferWidget::_txtTimer)
        .Field("_txtHint", &SideOfferWidget::_txtHint);
    // Lists the panel's parts and its scales. InfoClick, the buy action and the click connections
    // are run-time state and are not registered, so a new public member that should be known to
    // the registry has to be added here by hand.
    m.Class<BankItemPanelWidget>("Game.Monetization.BankItemPanelWidget")
        .Base<engine::Behaviour>()
        .Field("_items", &BankItemPanelWidget::_items)
        .Field("_rows", &BankItemPanelWidget::_rows)
        .Field("_itemsScale", &BankItemPanelWidget::_itemsScale)
        .Field("_btBuy", &BankItemPanelWidget::_btBuy)
        .Field("_fakePrice", &BankItemPanelWidget::_fakePrice)
        .Field("_discountTxt", &BankItemPanelWidget::_discountTxt)
        .Field("_discountGo", &BankItemPanelWidget::_discountGo)
        .Field("_labels", &BankItemPanelWidget::_labels);
    m.Class<VideoBonusPanelWidget>("Game.Monetization.VideoBonusPanelWidget")
        .Base<engine::Behaviour>()
        .Field("_txtAmount", &VideoBonusPanelWidget::_txtAmount)
        .Field("_btBuyVideo", &VideoBonusPanelWidget::_btBuyVideo);
    // Covers only what OfferView adds; what belongs to the popup itself is left to the UIPopupView
    // base.
    m.Class<OfferView>("Game.Monetization.OfferView")
        .Base<ui::UIPopupView>()
        .Field("_currencyHard", &OfferView::_currencyHard)
        .Field("_txtTimer", &OfferView::_txtTimer)
        .Field("_timer", &OfferView::_timer)
        .Field("_timesUpGo", &OfferView::_timesUpGo)
        .Field("_grBackGround", &OfferView::_grBackGround)
        .Field("_pContentRoot", &OfferView::_pContentRoot);
    m.Class<ConfirmationView>("Game.Monetization.ConfirmationView")
        .Base<ui::UIPopupView>()
        .Field("_confirm", &ConfirmationView::_confirm)
        .Field("_deny", &ConfirmationView::_deny);
    // Has no fields of its own: its confirm and deny buttons are those registered for
    // ConfirmationView, so a change to that entry affects this view too.
    m.Class<OfferLastChanceView>("Game.Monetization.OfferLastChanceView").Base<ConfirmationView>();
    // The screens are registered by name alone, with no base or fields.
    m.Class<OfferScreen>("Game.Monetization.OfferScreen");
    m.Class<LastChanceScreen>("Game.Monetization.LastChanceScreen");
}

} // namespace game
