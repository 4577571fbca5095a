// How spreadsheet rows build the mission's money reward and the goals' triggers.
#include "app/tableimport/data_import.hpp"
#include "foundation/enums/enums.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/shell/api/goal_triggers.hpp"

namespace game {

using app::ImportClass;
using app::ImportParam;

namespace {

/// The goal kind by its exact member name; an empty cell gives none, any other text fails the row.
std::optional<QuestViewType> ViewTypeOf(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    return foundation::Enums::ToEnum<QuestViewType>(text);
}

// An empty cell becomes the default id instead of an id built from empty text, so "no category"
// has one form for both triggers.
app::DbEntityId IdOf(std::string text) {
    return text.empty() ? app::DbEntityId() : app::DbEntityId(std::move(text));
}

/// The trigger's value source is no cell: the caller hands it in as the ready value "ecsTrigger".
std::vector<ImportParam> TriggerParams(std::string target, std::string id) {
    // The order here must match the argument types of the constructors below: source, number,
    // flag, id text, kind text. Moving one entry means moving it in both `Constructor` lists and
    // both lambdas.
    std::vector<ImportParam> params;
    params.push_back(ImportParam("ecsTrigger"));
    // The parameter name differs between the triggers, but the column is the same. `TargetValue`
    // has no default here, unlike the columns after it.
    params.push_back(ImportParam(std::move(target)).Column("TargetValue"));
    params.push_back(ImportParam("fromCurrentPlayerValue").Column("IsFromCurrentPlayerValue").Default(false));
    params.push_back(ImportParam(std::move(id)).Column("TargetCategoryId").Default(std::string()));
    // Kept as text with an empty default, so that `ViewTypeOf` can tell a missing kind from a
    // wrong one.
    params.push_back(ImportParam("questViewType").Column("QuestViewType").Default(std::string()));
    return params;
}

} // namespace

ImportClass<MissionSoftCurrencyReward> MissionSoftCurrencyReward::DescribeImport() {
    ImportClass<MissionSoftCurrencyReward> c("MissionSoftCurrencyReward");
    // `amount` has no default, while a missing `viewId` becomes an empty string.
    c.Constructor<double, std::string>({ImportParam("amount"), ImportParam("viewId").Default(std::string())},
                                       true)
        .Base<IReward>();
    return c;
}

ImportClass<TargetValueQuestTrigger> TargetValueQuestTrigger::DescribeImport() {
    ImportClass<TargetValueQuestTrigger> c("TargetValueQuestTrigger");
    // The lambda is needed because the cells arrive as plain strings, while the trigger takes an
    // id and an optional kind. For example, a row with `TargetValue` 5 and the other columns
    // missing gives target 5, no current-player start, a default id and no kind.
    c.Constructor<std::shared_ptr<IEcsTrigger>, double, bool, std::string, std::string>(
         TriggerParams("target", "targetId"), true,
         [](std::shared_ptr<IEcsTrigger> source, double target, bool fromCurrent, std::string targetId,
            std::string viewType) {
             return std::make_shared<TargetValueQuestTrigger>(
                 std::move(source), target, fromCurrent, IdOf(std::move(targetId)), ViewTypeOf(viewType));
         })
        .Base<IQuestTrigger>();
    return c;
}

ImportClass<TargetValueToZeroQuestTrigger> TargetValueToZeroQuestTrigger::DescribeImport() {
    ImportClass<TargetValueToZeroQuestTrigger> c("TargetValueToZeroQuestTrigger");
    // Reads the same columns as the trigger above, but `TargetValue` fills `initialValue` and
    // `TargetCategoryId` fills `itemId`. A value of 5 is thus the starting amount here, not the
    // goal.
    c.Constructor<std::shared_ptr<IEcsTrigger>, double, bool, std::string, std::string>(
         TriggerParams("initialValue", "itemId"), true,
         [](std::shared_ptr<IEcsTrigger> source, double initialValue, bool fromCurrent, std::string itemId,
            std::string viewType) {
             return std::make_shared<TargetValueToZeroQuestTrigger>(
                 std::move(source), initialValue, fromCurrent, IdOf(std::move(itemId)), ViewTypeOf(viewType));
         })
        .Base<IQuestTrigger>();
    return c;
}

} // namespace game
