// What the goal kind decides on screen: its icon (a sprite of the "Persistent" assets), its place in
// goal lists (ascending order) and the widget that shows it. Pure functions of the kind.
#pragma once

#include "game/mission/api/quest_model.hpp"

#include <optional>
#include <string>

namespace game::QuestViewTypeExtensions {

/// "Icon_Goal_<n>"; none for `TimeLimit`. A kind outside 1..11 is an `ArgumentOutOfRangeException`
/// "Icon missing for QuestViewType <n>".
std::optional<std::string> ToIconName(QuestViewType type);
/// 0 for `TimeLimit` up to 10 for `BeveragesServed`; outside 1..11 "Order not assigned to QuestViewType <n>".
int ToSortOrder(QuestViewType type);
/// The wide progress bar (served customers, earnings, service score); outside 1..11
/// "IsBigProgressbar usage not specified for QuestViewType <n>".
bool IsBigProgressbar(QuestViewType type);
/// True for `CustomersLimit` only.
bool HasAdditionalCustomerCounter(QuestViewType type);
/// True for `CustomersLimit` only.
bool IsDisabledUIServedCustomerCounter(QuestViewType type);
/// True for `CustomersLimit` and `TimeLimit`: shown apart from the goal list.
bool IsExceptionForUI(QuestViewType type);

} // namespace game::QuestViewTypeExtensions
