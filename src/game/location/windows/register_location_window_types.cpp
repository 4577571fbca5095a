/*
 * Registers the location windows' widgets, views and screens with a module builder, giving each
 * class a string name and each listed field a string key paired with a member pointer. Interface
 * templates refer to these strings, so they are a contract with data outside C++: when a member is
 * renamed, the compiler catches the stale pointer but not the stale key. A new reference that a
 * template has to fill needs both a member in its class and a Field line here. The screens at the
 * end are registered by name alone.
 */
#include "game/location/windows/register_location_window_types.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/location/windows/boosters_info_window.hpp"
#include "game/location/windows/briefing_window.hpp"
#include "game/location/windows/buy_hearts_window.hpp"
#include "game/location/windows/change_location_window.hpp"
#include "game/location/windows/settings_window.hpp"
#include "game/location/windows/window_widgets.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/controls/ui_toggle_button.hpp"

namespace game {

// The order runs from base to derived: IconTarget is registered before the three widgets that name
// it in Base. Behaviour and ui::UIPopupView are only named as bases here; this function does not
// register them.
void RegisterLocationWindowTypes(runtime::ModuleBuilder& m) {
    using engine::Behaviour;
    // There are no Field lines because the one data member, the request counter, is private
    // running state that starts at 0 for each widget.
    m.Class<IconTarget>("Game.Location.IconTarget").Base<Behaviour>();
    // _icons and _amounts are lists, and the widget writes the same sprite and the same number to
    // each entry, so a template can repeat the picture and count as often as its layout needs. The
    // current look, the click connections and the four click actions are left out because code
    // sets them at run time.
    m.Class<BriefingBoosterWidget>("Game.Location.BriefingBoosterWidget")
        .Base<IconTarget>()
        .Field("_btNormal", &BriefingBoosterWidget::_btNormal)
        .Field("_btSelected", &BriefingBoosterWidget::_btSelected)
        .Field("_btPurchasable", &BriefingBoosterWidget::_btPurchasable)
        .Field("_btDisabled", &BriefingBoosterWidget::_btDisabled)
        .Field("_icons", &BriefingBoosterWidget::_icons)
        .Field("_amounts", &BriefingBoosterWidget::_amounts)
        .Field("_glitter", &BriefingBoosterWidget::_glitter)
        .Field("_hint", &BriefingBoosterWidget::_hint);
    // Either reference may stay empty: the widget checks both before use, so a row without an
    // amount label still shows its icon.
    m.Class<GoalRowWidget>("Game.Location.GoalRowWidget")
        .Base<IconTarget>()
        .Field("_icon", &GoalRowWidget::_icon)
        .Field("_amount", &GoalRowWidget::_amount);
    // _txtDescription is a LocalizedLabel rather than a Label because the widget hands it a
    // localization term, not finished text.
    m.Class<BoostersInfoItemWidget>("Game.Location.BoostersInfoItemWidget")
        .Base<IconTarget>()
        .Field("_imgBooster", &BoostersInfoItemWidget::_imgBooster)
        .Field("_txtDescription", &BoostersInfoItemWidget::_txtDescription);
    // The continue button and the header background each come as a common and a difficult variant
    // under separate keys, so a template has to fill both of each pair.
    m.Class<BeforeMissionBriefingView>("Game.Location.BeforeMissionBriefingView")
        .Base<ui::UIPopupView>()
        .Field("_missionGoals", &BeforeMissionBriefingView::_missionGoals)
        .Field("_missionBooster", &BeforeMissionBriefingView::_missionBooster)
        .Field("_btBoostersInfo", &BeforeMissionBriefingView::_btBoostersInfo)
        .Field("_btCommonContinue", &BeforeMissionBriefingView::_btCommonContinue)
        .Field("_btDifficultContinue", &BeforeMissionBriefingView::_btDifficultContinue)
        .Field("_imgHeader", &BeforeMissionBriefingView::_imgHeader)
        .Field("_commonHeaderBg", &BeforeMissionBriefingView::_commonHeaderBg)
        .Field("_difficultHeaderBg", &BeforeMissionBriefingView::_difficultHeaderBg)
        .Field("_imgDifficultLevel", &BeforeMissionBriefingView::_imgDifficultLevel)
        .Field("_txtTitle", &BeforeMissionBriefingView::_txtTitle);
    m.Class<BoostersInfoView>("Game.Location.BoostersInfoView")
        .Base<ui::UIPopupView>()
        .Field("_levelUsedBoosters", &BoostersInfoView::_levelUsedBoosters)
        .Field("_oneTimeBoosters", &BoostersInfoView::_oneTimeBoosters);
    m.Class<BuyHeartsView>("Game.Location.BuyHeartsView")
        .Base<ui::UIPopupView>()
        .Field("_btContinue", &BuyHeartsView::_btContinue)
        .Field("_btAds", &BuyHeartsView::_btAds);
    // SettingsView tests each of these twelve references before using it, so a template that omits
    // _btRate, for example, loses that button and nothing else. The view's nine std::function
    // actions are not registered, since the mediator fills them at each showing.
    m.Class<SettingsView>("Game.Location.SettingsView")
        .Base<ui::UIPopupView>()
        .Field("_tgSound", &SettingsView::_tgSound)
        .Field("_tgMusic", &SettingsView::_tgMusic)
        .Field("_btLanguage", &SettingsView::_btLanguage)
        .Field("_btRate", &SettingsView::_btRate)
        .Field("_btContact", &SettingsView::_btContact)
        .Field("_btRestore", &SettingsView::_btRestore)
        .Field("_btSaveProgress", &SettingsView::_btSaveProgress)
        .Field("_btPrivacyPolicy", &SettingsView::_btPrivacyPolicy)
        .Field("_btLicenseAgreement", &SettingsView::_btLicenseAgreement)
        .Field("_txtVersion", &SettingsView::_txtVersion)
        .Field("_txtUserId", &SettingsView::_txtUserId)
        .Field("_txtAttributionId", &SettingsView::_txtAttributionId);
    // This row sits directly on Behaviour, not on IconTarget, so it has no request counter and
    // LoadIconLater cannot take it as a target.
    m.Class<LocationListItemWidget>("Game.Location.LocationListItemWidget")
        .Base<Behaviour>()
        .Field("_image", &LocationListItemWidget::_image)
        .Field("_title", &LocationListItemWidget::_title)
        .Field("_moneyPanel", &LocationListItemWidget::_moneyPanel)
        .Field("_moneyBar", &LocationListItemWidget::_moneyBar)
        .Field("_moneyLabel", &LocationListItemWidget::_moneyLabel)
        .Field("_comingSoonPanel", &LocationListItemWidget::_comingSoonPanel)
        .Field("_lockedPanel", &LocationListItemWidget::_lockedPanel)
        .Field("_normalPanel", &LocationListItemWidget::_normalPanel)
        .Field("_collectPanel", &LocationListItemWidget::_collectPanel)
        .Field("_openCondition", &LocationListItemWidget::_openCondition)
        .Field("_btVisit", &LocationListItemWidget::_btVisit)
        .Field("_btCollect", &LocationListItemWidget::_btCollect)
        .Field("_hereMark", &LocationListItemWidget::_hereMark);
    m.Class<ChangeLocationView>("Game.Location.ChangeLocationView")
        .Base<ui::UIPopupView>()
        .Field("_listRoot", &ChangeLocationView::_listRoot)
        .Field("_scrollView", &ChangeLocationView::_scrollView)
        .Field("_currencyHard", &ChangeLocationView::_currencyHard)
        .Field("_currencySoft", &ChangeLocationView::_currencySoft)
        .Field("_itemTemplate", &ChangeLocationView::_itemTemplate);
    // The screens are given neither Base nor Field. SettingsScreen, for one, adds no members to
    // RegisteredPopupScreen, so a template has nothing to fill in, and these lines tell the
    // registry nothing of the C++ base.
    m.Class<BeforeMissionBriefingScreen>("Game.Location.BeforeMissionBriefingScreen");
    m.Class<BoostersInfoScreen>("Game.Location.BoostersInfoScreen");
    m.Class<BuyHeartsScreen>("Game.Location.BuyHeartsScreen");
    m.Class<SettingsScreen>("Game.Location.SettingsScreen");
    m.Class<ChangeLocationScreen>("Game.Location.ChangeLocationScreen");
}

} // namespace game
