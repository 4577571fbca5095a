/*
 * Answers how a kind of goal is presented: its icon, its place in the order and its progress bar.
 * These three come from one table through `Row`, which rejects unknown kinds, while the remaining
 * questions compare the kind directly and answer false for an unknown one.
 */
#include "game/mission/api/quest_view_type_extensions.hpp"

#include "runtime/errors.hpp"

namespace game::QuestViewTypeExtensions {

namespace {

// Rows are found by position alone, so a new kind needs its row at the place that matches its enum
// value.
struct KindRow {
    const char* icon; // null: no icon
    int order;
    bool bigProgressbar;
};

// Indexed by the kind's value less 1.
constexpr KindRow Kinds[] = {
    {"Icon_Goal_8", 6, false},  // CustomersAbandoned
    {"Icon_Goal_4", 1, false},  // CustomersLimit
    {"Icon_Goal_5", 4, true},   // CustomersServed
    {"Icon_Goal_3", 2, true},   // EarnedSoft
    {nullptr, 0, false},        // TimeLimit
    {"Icon_Goal_2", 5, false},  // PerfectService
    {"Icon_Goal_10", 3, true},  // ServiceScore
    {"Icon_Goal_1", 8, false},  // ItemsDiscarded
    {"Icon_Goal_7", 7, false},  // ProductionSpoiled
    {"Icon_Goal_11", 9, false}, // GiftsServed
    {"Icon_Goal_12", 10, false} // BeveragesServed
};

const KindRow& Row(QuestViewType type, const char* message) {
    const int value = static_cast<int>(type);
    // Kinds run from 1 to the table's length, 11. A value of 12 throws with the caller's message
    // and the number, e.g. "Icon missing for QuestViewType 12".
    if (value < 1 || value > static_cast<int>(std::size(Kinds)))
        throw runtime::ArgumentOutOfRangeException("type", message + std::to_string(value));
    return Kinds[value - 1];
}

} // namespace

std::optional<std::string> ToIconName(QuestViewType type) {
    const KindRow& row = Row(type, "Icon missing for QuestViewType ");
    // No value means a known kind without an icon, such as `TimeLimit`; an unknown kind has
    // already thrown.
    return row.icon ? std::optional<std::string>(row.icon) : std::nullopt;
}

int ToSortOrder(QuestViewType type) {
    return Row(type, "Order not assigned to QuestViewType ").order;
}

bool IsBigProgressbar(QuestViewType type) {
    return Row(type, "IsBigProgressbar usage not specified for QuestViewType ").bigProgressbar;
}

bool HasAdditionalCustomerCounter(QuestViewType type) {
    return type == QuestViewType::CustomersLimit;
}

bool IsDisabledUIServedCustomerCounter(QuestViewType type) {
    return type == QuestViewType::CustomersLimit;
}

bool IsExceptionForUI(QuestViewType type) {
    return type == QuestViewType::CustomersLimit || type == QuestViewType::TimeLimit;
}

} // namespace game::QuestViewTypeExtensions
