/*
 * Builds goals and their two trigger kinds from configured values and answers the questions that
 * need no running mission: the target as text and whether it is a single item. A goal passes both
 * questions to its trigger and has a fixed answer when it has none.
 */
#include "game/mission/api/quest_model.hpp"

#include "game/shell/api/finance_contracts.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/scientific_notation.hpp"

#include <charconv>

namespace game {

// Inside the parentheses the names mean the parameters, not the members they initialize, so the
// moves empty the arguments only.
TargetValueQuestTrigger::TargetValueQuestTrigger(std::shared_ptr<IEcsTrigger> ecsTrigger, double target,
                                                 bool fromCurrentPlayerValue, app::DbEntityId targetId,
                                                 std::optional<game::QuestViewType> questViewType)
    : ecsTrigger(std::move(ecsTrigger))
    , target(target)
    , fromCurrentPlayerValue(fromCurrentPlayerValue)
    , targetId(std::move(targetId))
    , questViewType(questViewType) {}

std::string TargetValueQuestTrigger::GetTargetValue() const {
    char buffer[64];
    // Without a precision `to_chars` writes the shortest text that reads back as the same double,
    // whatever the locale: 10 gives "10", 2.5 gives "2.5". That form fits easily in 64 characters.
    // No terminator is written, so the string is cut at `result.ptr`.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, target);
    return std::string(buffer, result.ptr);
}

TargetValueToZeroQuestTrigger::TargetValueToZeroQuestTrigger(std::shared_ptr<IEcsTrigger> ecsTrigger,
                                                             double initialValue, bool fromCurrentPlayerValue,
                                                             app::DbEntityId itemId,
                                                             std::optional<game::QuestViewType> questViewType)
    : ecsTrigger(std::move(ecsTrigger))
    , initialValue(initialValue)
    , fromCurrentPlayerValue(fromCurrentPlayerValue)
    , itemId(std::move(itemId))
    , questViewType(questViewType) {}

std::string TargetValueToZeroQuestTrigger::GetTargetValue() const {
    return ScientificNotation::ToShortString(initialValue);
}

QuestModel::QuestModel(app::DbEntityId missionId, app::DbEntityId id, std::string term,
                       std::shared_ptr<IQuestTrigger> questTrigger, std::shared_ptr<IReward> reward,
                       std::string titleTerm, QuestViewType viewName)
    : _missionId(std::move(missionId))
    , _id(std::move(id))
    , _term(std::move(term))
    , _questTrigger(std::move(questTrigger))
    , _reward(std::move(reward))
    , _titleTerm(std::move(titleTerm))
    , _viewName(viewName) {}

bool QuestModel::IsOneItemTarget() const {
    // A goal without a trigger counts as a one-item goal; with one, a target of 1 gives true and 2
    // gives false.
    return !_questTrigger || _questTrigger->IsOneItemTarget();
}

std::string QuestModel::GetTargetValue() const {
    return _questTrigger ? _questTrigger->GetTargetValue() : std::string();
}

} // namespace game
