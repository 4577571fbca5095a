// Which open order a set of items serves best. Built over the open orders of the moment (every armed
// customer action with items still missing, in group order, each missing item in its list order) and
// valid until those change; building walks the orders once per production action.
//
// An ordered item that no production action makes (a scripted or hard order may name one) counts as
// made by a station that does not keep the player.
#pragma once

#include "app/configdb/db_entity_id.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace ecs {
class Entity;
}

namespace game {

class ItemRuntimeModel;
class MissionContext;

class ClueSystemPriorityCalculator {
public:
    struct OrderData {
        ecs::Entity* Customer;
        const ItemRuntimeModel* MissingItem;
        /// The production that makes the missing item keeps the player until it is ready.
        bool IsEngaging;
    };
    struct OrderResult {
        /// The order that misses one of the items itself, or null.
        ecs::Entity* Customer = nullptr;
        /// The item that matched, or null.
        const ItemRuntimeModel* OriginalItem = nullptr;
        /// The item whose station should be worked next, for a match further down a chain.
        std::optional<app::DbEntityId> MissingFromHierarchy;
    };

    explicit ClueSystemPriorityCalculator(MissionContext& mission);

    /// First an order that misses one of `items` itself (the earliest order wins); else the item nearest
    /// to its ordered item in some order's production chain (earliest order among equals). None when
    /// nothing matches.
    std::optional<OrderResult> TryGetOrder(const std::vector<const ItemRuntimeModel*>& items) const;
    /// The order to start first: engaging productions before others, then the shortest chain; its
    /// deepest raw item (or the item itself without a chain). None without open orders. Given
    /// `canStart`, orders whose starting item it refuses (no station makes it) are passed over.
    std::optional<OrderResult>
    TryGetMostSignificantOrder(const std::function<bool(const app::DbEntityId&)>& canStart = {}) const;

    const std::vector<OrderData>& Orders() const { return _orders; }

private:
    std::vector<OrderData> _orders;
};

} // namespace game
