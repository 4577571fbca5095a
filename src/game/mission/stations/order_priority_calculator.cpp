/*
 * Matches open orders with items at hand or with work that can be started. The constructor
 * flattens the orders into one record per missing item, tagged with whether its production is
 * engaging, and both queries only read that list. `TryGetOrder` keeps the group order of the
 * records, while `TryGetMostSignificantOrder` ranks a sorted copy.
 */
#include "game/mission/stations/order_priority_calculator.hpp"

#include "ecs/entity.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/shell/api/game_contexts.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace game {

ClueSystemPriorityCalculator::ClueSystemPriorityCalculator(MissionContext& mission) {
    const auto productions = mission.AllOf<CProductionAction, CMissingItems>().ToArray();
    for (ecs::Entity* order : mission.AllOf<CCustomerAction, CMissingItems, CActionEnabled>().ToArray()) {
        const ItemList missing = order->Get<CMissingItems>()->Value; // a copy: deliveries edit it
        for (const ItemRuntimeModel* item : missing) {
            bool engaging = false;
            for (ecs::Entity* production : productions) {
                const CAction* action = production->Get<CAction>();
                const auto* recipe =
                    action ? dynamic_cast<const ItemProductionActionRuntimeModel*>(action->Value.get())
                           : nullptr;
                // Items are compared by address, and the first production with this output
                // decides, even if a later one differs in `IsEngaging`.
                if (recipe && recipe->Output() == item) {
                    engaging = recipe->IsEngaging();
                    break;
                }
            }
            _orders.push_back({order, item, engaging});
        }
    }
}

std::optional<ClueSystemPriorityCalculator::OrderResult>
ClueSystemPriorityCalculator::TryGetOrder(const std::vector<const ItemRuntimeModel*>& items) const {
    // The outer loop runs over the orders, so an order's place decides the winner and not the
    // item's place in `items`.
    for (const OrderData& order : _orders)
        if (std::find(items.begin(), items.end(), order.MissingItem) != items.end())
            return OrderResult{order.Customer, order.MissingItem, std::nullopt};

    std::optional<OrderResult> result;
    // `best` is the lowest chain index matched so far, and the loop bound admits only strictly
    // nearer matches, so ties stay with the earlier order. After a match at index 2, later orders
    // are searched at 0 and 1 only; a match at 1 then reports `chain[0]` as the next step, and a
    // match at 0 reports the ordered item itself.
    std::size_t best = std::numeric_limits<std::size_t>::max();
    for (const OrderData& order : _orders) {
        if (!order.MissingItem)
            continue;
        const auto& chain = order.MissingItem->ProductionHierarchy();
        for (std::size_t i = 0; i < best && i < chain.size(); ++i) {
            auto match = std::find_if(items.begin(), items.end(), [&](const ItemRuntimeModel* item) {
                return item && item->Id() == chain[i];
            });
            if (match == items.end())
                continue;
            result = OrderResult{nullptr, *match, i == 0 ? order.MissingItem->Id() : chain[i - 1]};
            best = i;
        }
    }
    return result;
}

std::optional<ClueSystemPriorityCalculator::OrderResult>
ClueSystemPriorityCalculator::TryGetMostSignificantOrder(
    const std::function<bool(const app::DbEntityId&)>& canStart) const {
    if (_orders.empty())
        return std::nullopt;
    std::vector<OrderData> sorted = _orders;
    const auto chainLength = [](const OrderData& order) {
        return order.MissingItem ? order.MissingItem->ProductionHierarchy().size() : std::size_t{0};
    };
    // Stability keeps group order among equals. Engaging with chain length 3, plain with 1 and
    // engaging with 2 sort to engaging 2, engaging 3, plain 1.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const OrderData& a, const OrderData& b) {
        if (a.IsEngaging != b.IsEngaging)
            return a.IsEngaging;
        return chainLength(a) < chainLength(b);
    });
    for (const OrderData& order : sorted) {
        OrderResult result;
        if (order.MissingItem) {
            const auto& chain = order.MissingItem->ProductionHierarchy();
            result.MissingFromHierarchy = chain.empty() ? order.MissingItem->Id() : chain.back();
        }
        // Without `canStart` the first record wins even if it has no item; with it, such a record
        // has no id to ask about and is passed over.
        if (!canStart || (result.MissingFromHierarchy && canStart(*result.MissingFromHierarchy)))
            return result;
    }
    return std::nullopt;
}

} // namespace game
