/*
 * Describes the daily bonus to the type registry in two layers and builds the ids of its table
 * rows. The data layer covers the row, the progress component and the saved record; the full
 * registration calls it first and adds the widget, view and screen. The quoted names are the keys
 * of stored or authored data, so renaming a C++ member does not require changing them.
 */
#include "app/configdb/db_marks.hpp"
#include "app/persistence/profile_type_keys.hpp"
#include "ecs/context_info.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/monetization/daily_bonus/daily_bonus_data.hpp"
#include "game/monetization/daily_bonus/daily_bonus_screen.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

// Pads to two characters: 7 becomes "07", while 12 stays "12" and a negative number is left as it
// is. The claim looks its row up by this id, so the table's ids must follow the same form, without
// gaps, up to the row count.
app::DbEntityId DailyBonusModel::FromNumber(int number) {
    std::string text = std::to_string(number);
    if (number >= 0 && text.size() < 2)
        text.insert(text.begin(), '0');
    return app::DbEntityId(std::move(text));
}

void RegisterDailyBonusData(runtime::ModuleBuilder& m) {
    // The member `_id` is registered as "Id", the name the row uses.
    m.Class<DailyBonusModel>("Game.Configs.Models.DailyBonusModel")
        .Implements<app::IDbEntity>()
        .Field("Id", &DailyBonusModel::_id)
        .With<app::DataMember>()
        .Field("Reward", &DailyBonusModel::Reward)
        .With<app::DataMember>();
    ecs::DeclareComponent<CDailyBonusProgress>(m, "Game.Monetization.CDailyBonusProgress")
        .Attr<GameCtx>()
        .Field("LastReceivedDay", &CDailyBonusProgress::LastReceivedDay)
        .Field("LastReceivedTime", &CDailyBonusProgress::LastReceivedTime);
    // The record repeats the component's two fields under the same names, but they are registered
    // separately: a new progress value needs both registrations as well as both directions of the
    // serializer.
    app::RegisterProfileRecord<DailyBonusData>(m, "Serialization.DailyBonusData")
        .Field("LastReceivedDay", &DailyBonusData::LastReceivedDay)
        .Field("LastReceivedTime", &DailyBonusData::LastReceivedTime);
}

void RegisterDailyBonusTypes(runtime::ModuleBuilder& m) {
    RegisterDailyBonusData(m);

    m.Class<DailyBonusItemWidget>("Game.Monetization.DailyBonusItemWidget")
        .Base<engine::Behaviour>()
        .Field("_txtDayNumber", &DailyBonusItemWidget::_txtDayNumber)
        .Field("_contentBg", &DailyBonusItemWidget::_contentBg)
        .Field("_imgCollectedBg", &DailyBonusItemWidget::_imgCollectedBg)
        .Field("_imgNextBg", &DailyBonusItemWidget::_imgNextBg)
        .Field("_imgArrowAvailable", &DailyBonusItemWidget::_imgArrowAvailable)
        .Field("_imgArrowNext", &DailyBonusItemWidget::_imgArrowNext)
        .Field("_imgItemIcon", &DailyBonusItemWidget::_imgItemIcon)
        .Field("_txtItemAmount", &DailyBonusItemWidget::_txtItemAmount)
        .Field("_imgCollectedMarker", &DailyBonusItemWidget::_imgCollectedMarker)
        .Field("_txtCollected", &DailyBonusItemWidget::_txtCollected)
        .Field("_txtToday", &DailyBonusItemWidget::_txtToday)
        .Field("_todayItemScale", &DailyBonusItemWidget::_todayItemScale);
    // The order of `_items` carries meaning, as the mediator takes a widget's position for its
    // 0-based day index.
    m.Class<DailyBonusView>("Game.Monetization.DailyBonusView")
        .Base<ui::UIPopupView>()
        .Field("_items", &DailyBonusView::_items)
        .Field("_currencySoft", &DailyBonusView::_currencySoft)
        .Field("_currencyHard", &DailyBonusView::_currencyHard);
    // The screen has no data fields of its own, so only its type is registered.
    m.Class<DailyBonusScreen>("Game.Monetization.DailyBonusScreen");
}

} // namespace game
